#include "app/Updater.h"

#include "app/UpdateFeed.h"
#include "platform/Bundle.h"

namespace quillo {
namespace {

std::unique_ptr<UpdateController> makeController(const Platform& platform) {
    const QByteArray base64 = platform.bundle.updatePublicKey.toUtf8();
    const QByteArray key = QByteArray::fromBase64(base64);
    // Qt decodes past stray characters and missing padding; the way back does not produce them.
    if (key.size() != UpdateFeed::publicKeySize || key.toBase64() != base64)
        return nullptr;
    return std::make_unique<UpdateController>(platform, key);
}

} // namespace

Updater::Updater(const Platform& platform) : controller(makeController(platform)) {}

} // namespace quillo
