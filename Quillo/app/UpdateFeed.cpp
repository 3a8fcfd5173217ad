/*
 * Turns a downloaded feed into a release or an error. The first line holds a Base64 Ed25519
 * signature, and everything after its line break is the signed JSON, which is parsed only once the
 * signature matches those exact bytes.
 */
#include "app/UpdateFeed.h"

#include "base/Bytes.h"
#include "base/Translate.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <openssl/evp.h>

#include <memory>

namespace quillo::UpdateFeed {
namespace {

// Ed25519 does its own hashing, so no digest is named and the message goes in with a single call.
// A key of the wrong length yields no key object and counts as unsigned.
bool isSigned(ByteSpan message, ByteSpan signature, ByteSpan publicKey) {
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(
        EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr, publicKey.data(), publicKey.size()),
        EVP_PKEY_free);
    const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    return key && context && EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, key.get()) == 1 &&
           EVP_DigestVerify(context.get(), signature.data(), signature.size(), message.data(),
                            message.size()) == 1;
}

} // namespace

Result<Release> read(const QByteArray& feed, const QByteArray& publicKey) {
    const qsizetype lineEnd = feed.indexOf('\n');
    const QByteArray announcement = feed.mid(lineEnd + 1);
    const QByteArray signature = QByteArray::fromBase64(feed.left(lineEnd));
    if (lineEnd < 0 || !isSigned(bytesOf(announcement), bytesOf(signature), bytesOf(publicKey)))
        return failure(tr("更新信息的签名无效。"));

    const QJsonObject fields = QJsonDocument::fromJson(announcement).object();
    const QString version = fields["version"].toString();
    Release release{QVersionNumber::fromString(version), QUrl(fields["page"].toString(), QUrl::StrictMode)};
    // Writing the version back out refuses text that parsed only in part or in another form:
    // 1.2-beta and 01.2 both come back as 1.2. Broken JSON ends here too, with a null version.
    if (release.version.isNull() || release.version.toString() != version || !release.page.isValid() ||
        release.page.scheme() != "https" || release.page.host().isEmpty())
        return failure(tr("更新信息的格式不正确。"));
    return release;
}

} // namespace quillo::UpdateFeed
