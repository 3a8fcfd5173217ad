#pragma once

#include "base/Bytes.h"
#include "base/Result.h"

namespace quillo {

/// A view of AES-256-GCM's combined form: a nonce of 12 bytes, the ciphertext and a tag of 16 bytes.
struct SealedBox {
    ByteSpan nonce;
    ByteSpan ciphertext;
    ByteSpan tag;
};

/// Fails when there are too few bytes for a nonce and a tag.
Result<SealedBox> sealedBox(ByteSpan combined);

/// Decrypts into `plaintext`, which has the ciphertext's size. After a failure its contents are worthless.
Result<void> openBox(const SealedBox& box, ByteSpan key, std::span<unsigned char> plaintext);

/// The combined form, under a fresh nonce.
Result<QByteArray> sealBox(ByteSpan plaintext, ByteSpan key);

} // namespace quillo
