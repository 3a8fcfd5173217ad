// The update feed comes from the network. The input is read as a whole feed under a key that signed nothing,
// and then, signed with the harness's own key, as the announcement that follows the signature.

#include "app/UpdateFeed.h"

#include <openssl/evp.h>

#include <cstdlib>
#include <memory>

using namespace quillo;

namespace {

// An Ed25519 key pair: the private half as an OpenSSL object, the public half as the raw bytes
// that UpdateFeed::read takes.
struct KeyPair {
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key{nullptr, EVP_PKEY_free};
    QByteArray publicKey;
};

const KeyPair& keyPair() {
    // Made once per process and shared by all inputs, since generating a key each time would slow
    // the fuzzing. The key differs from run to run, but only the signature depends on it.
    static const KeyPair made = [] {
        KeyPair pair;
        EVP_PKEY* key = nullptr;
        const std::unique_ptr<EVP_PKEY_CTX, decltype(&EVP_PKEY_CTX_free)> context(
            EVP_PKEY_CTX_new_id(EVP_PKEY_ED25519, nullptr), EVP_PKEY_CTX_free);
        if (!context || EVP_PKEY_keygen_init(context.get()) != 1 || EVP_PKEY_keygen(context.get(), &key) != 1)
            std::abort();
        pair.key.reset(key);
        // Goes in as the room in the buffer and comes back as the number of bytes written.
        std::size_t size = UpdateFeed::publicKeySize;
        pair.publicKey.resize(UpdateFeed::publicKeySize);
        if (EVP_PKEY_get_raw_public_key(key, reinterpret_cast<unsigned char*>(pair.publicKey.data()),
                                        &size) != 1)
            std::abort();
        return pair;
    }();
    return made;
}

QByteArray signature(const QByteArray& message) {
    const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    // An Ed25519 signature is always 64 bytes.
    QByteArray result(64, Qt::Uninitialized);
    std::size_t size = result.size();
    // The digest stays null because Ed25519 does its own hashing, and OpenSSL signs with it only
    // in one call over the whole message.
    if (!context || EVP_DigestSignInit(context.get(), nullptr, nullptr, nullptr, keyPair().key.get()) != 1 ||
        EVP_DigestSign(context.get(), reinterpret_cast<unsigned char*>(result.data()), &size,
                       reinterpret_cast<const unsigned char*>(message.data()), message.size()) != 1)
        std::abort();
    return result;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    // Nothing here signs with a key for these bytes, so a feed accepted under it means that the
    // signature check let something through.
    const QByteArray strangerKey(UpdateFeed::publicKeySize, '\x11');
    if (UpdateFeed::read(input, strangerKey))
        std::abort();

    // The signature covers exactly the bytes after the first newline. Its 64 bytes become 88
    // characters of Base64, which contain no newline of their own.
    const QByteArray feed = signature(input).toBase64() + '\n' + input;
    // Being turned down is a normal result, as few inputs form an announcement. One that is
    // accepted must have a version and an https page with a host.
    if (const auto release = UpdateFeed::read(feed, keyPair().publicKey)) {
        if (release->version.isNull() || release->page.scheme() != "https" || release->page.host().isEmpty())
            std::abort();
    }
    return 0;
}
