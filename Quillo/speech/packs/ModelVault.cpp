/*
 * Turns an encrypted pack from the bundle into a plain model in a MemoryFile, and seals a model
 * into a pack. For opening, the pack is mapped, split into its parts and decrypted straight into
 * the memory file. Both directions borrow the key through withKey, which joins its two halves and
 * erases the result.
 */
#include "speech/packs/ModelVault.h"

#include "base/Log.h"
#include "base/MappedFile.h"
#include "speech/packs/PackKey.h"
#include "speech/packs/SealedBox.h"

#include <openssl/crypto.h>

#include <algorithm>

namespace quillo {
namespace {

/// The whole key exists only while the operation runs.
template <typename Operation>
auto withKey(Operation operation) {
    auto key = ModelVault::packKey(packKeyMask, maskedPackKey);
    auto result = operation(ByteSpan(key));
    // Unlike a plain memset of a buffer about to be freed, this call is not optimised away.
    OPENSSL_cleanse(key.data(), key.size());
    return result;
}

Result<std::unique_ptr<MemoryFile>> decrypt(const QString& path, MemoryFiles& memoryFiles) {
    const auto file = MappedFile::open(path);
    if (!file)
        return failure(file.error());
    const auto box = sealedBox(file->bytes());
    if (!box)
        return failure(box.error());
    auto model = memoryFiles.create(box->ciphertext.size());
    if (!model)
        return model;
    // GCM's ciphertext is as long as its plaintext, so the file created above fits exactly. On
    // failure it is released here and never reaches the caller.
    const auto opened = withKey([&](ByteSpan key) { return openBox(*box, key, (*model)->bytes()); });
    if (!opened)
        return failure(opened.error());
    return model;
}

} // namespace

SpeechResult<QString> modelFileURL(const Bundle& bundle, const QString& name) {
    if (const auto path = bundle.resource("Models/" + name))
        return *path;
    return failure(SpeechEngineError::modelMissing(name));
}

namespace ModelVault {

QString fileName(Pack pack) {
    return pack == Pack::punctuation ? "r2.pak" : "r1.pak";
}

SpeechResult<std::unique_ptr<MemoryFile>> open(Pack pack, const Bundle& bundle, MemoryFiles& memoryFiles) {
    const QString name = fileName(pack);
    const auto path = modelFileURL(bundle, name);
    if (!path)
        return failure(path.error());
    auto model = decrypt(*path, memoryFiles);
    if (!model) {
        logLine(name + " 解密失败：" + model.error(), "ModelVault");
        return failure(SpeechEngineError::createFailed(name));
    }
    return std::move(*model);
}

Result<QByteArray> seal(ByteSpan model) {
    return withKey([model](ByteSpan key) { return sealBox(model, key); });
}

std::vector<unsigned char> packKey(ByteSpan first, ByteSpan second) {
    // transform stops at the end of the shorter input, which is why the key gets that size: 3 and
    // 2 bytes give 2.
    std::vector<unsigned char> key(std::min(first.size(), second.size()));
    std::ranges::transform(first, second, key.begin(), std::bit_xor<unsigned char>());
    return key;
}

} // namespace ModelVault

} // namespace quillo
