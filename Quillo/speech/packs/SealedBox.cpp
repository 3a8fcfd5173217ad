/*
 * Encrypts and decrypts AES-256-GCM boxes through OpenSSL. sealedBox only slices the combined
 * bytes into views, so these must outlive the box. openBox and sealBox share transform for the
 * data itself and differ in the tag: decryption supplies it before finish, encryption fetches it
 * afterwards.
 */
#include "speech/packs/SealedBox.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <memory>

namespace quillo {
namespace {

constexpr std::size_t keySize = 32;
// This is OpenSSL's default nonce length for GCM, so transform does not have to set it.
constexpr std::size_t nonceSize = 12;
constexpr std::size_t tagSize = 16;

using Cipher = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;
enum class Direction { decrypt = 0, encrypt = 1 };

/// Runs the whole input through the cipher, leaving only the tag to deal with. Null on failure.
Cipher transform(Direction direction, ByteSpan key, ByteSpan nonce, ByteSpan input, unsigned char* output) {
    Cipher cipher(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    bool isSound = cipher && key.size() == keySize &&
                   EVP_CipherInit_ex(cipher.get(), EVP_aes_256_gcm(), nullptr, key.data(), nonce.data(),
                                     static_cast<int>(direction)) == 1;
    constexpr std::size_t longestStep = 1 << 30; // OpenSSL counts in an int.
    // An input of 2.5 GiB takes steps of 1, 1 and 0.5 GiB. GCM writes as many bytes as it reads,
    // which keeps output and input at the same offset.
    for (std::size_t done = 0; isSound && done < input.size(); done += longestStep) {
        int count = static_cast<int>(std::min(input.size() - done, longestStep));
        isSound = EVP_CipherUpdate(cipher.get(), output + done, &count, &input[done], count) == 1;
    }
    if (!isSound)
        cipher.reset();
    return cipher;
}

// GCM has no bytes left to write at this point, hence the null output. When decrypting, this is
// the call that compares the tag, so its result decides whether the plaintext counts.
bool finish(const Cipher& cipher) {
    int count = 0;
    return EVP_CipherFinal_ex(cipher.get(), nullptr, &count) == 1;
}

} // namespace

Result<SealedBox> sealedBox(ByteSpan combined) {
    // Without this check the subtraction below could wrap around. Exactly 28 bytes pass, with an
    // empty ciphertext.
    if (combined.size() < nonceSize + tagSize)
        return failure("incorrectParameterSize");
    return SealedBox{.nonce = combined.first(nonceSize),
                     .ciphertext = combined.subspan(nonceSize, combined.size() - nonceSize - tagSize),
                     .tag = combined.last(tagSize)};
}

Result<void> openBox(const SealedBox& box, ByteSpan key, std::span<unsigned char> plaintext) {
    Q_ASSERT(plaintext.size() == box.ciphertext.size());
    const Cipher cipher = transform(Direction::decrypt, key, box.nonce, box.ciphertext, plaintext.data());
    // The control call takes a pointer to non-const, though setting the tag only reads it.
    auto* tag = const_cast<unsigned char*>(box.tag.data());
    if (!cipher || EVP_CIPHER_CTX_ctrl(cipher.get(), EVP_CTRL_GCM_SET_TAG, tagSize, tag) != 1 ||
        !finish(cipher))
        return failure("authenticationFailure");
    return {};
}

Result<QByteArray> sealBox(ByteSpan plaintext, ByteSpan key) {
    QByteArray combined(nonceSize + plaintext.size() + tagSize, Qt::Uninitialized);
    auto* nonce = reinterpret_cast<unsigned char*>(combined.data());
    auto* ciphertext = nonce + nonceSize;
    auto* tag = ciphertext + plaintext.size();
    // GCM must not see the same nonce twice under one key, so without fresh random bytes nothing
    // is encrypted.
    if (RAND_bytes(nonce, nonceSize) != 1)
        return failure("no random nonce could be made");
    const Cipher cipher = transform(Direction::encrypt, key, {nonce, nonceSize}, plaintext, ciphertext);
    if (!cipher || !finish(cipher) ||
        EVP_CIPHER_CTX_ctrl(cipher.get(), EVP_CTRL_GCM_GET_TAG, tagSize, tag) != 1)
        return failure("the cipher failed");
    return combined;
}

} // namespace quillo
