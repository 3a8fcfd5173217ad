/*
 * Copies the shared tone resources into a temporary folder, so that damage done by one test does
 * not reach the others, and seals bytes as a pack.
 */
#include "support/ToneResources.h"

#include "speech/packs/ModelVault.h"
#include "support/ToneSpeech.h"

#include <filesystem>

namespace quillo::test {

ToneResources::ToneResources() {
    std::filesystem::copy(toneResourcesPath().toStdString(), path().toStdString(),
                          std::filesystem::copy_options::recursive);
}

QByteArray sealed(const QByteArray& model) {
    return ModelVault::seal(bytesOf(model)).value();
}

} // namespace quillo::test
