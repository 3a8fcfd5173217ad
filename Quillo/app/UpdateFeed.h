#pragma once

#include "base/Result.h"

#include <QUrl>
#include <QVersionNumber>

/// The signed announcement of the latest version. docs/updates.md shows its form and how to make one.
namespace quillo::UpdateFeed {

inline constexpr qsizetype publicKeySize = 32;
inline constexpr qsizetype maximumSize = 64 * 1024;

struct Release {
    QVersionNumber version;
    QUrl page; ///< Always https.
};

/// Reads nothing but the signature until that has been verified. The error is fit to show to the user.
Result<Release> read(const QByteArray& feed, const QByteArray& publicKey);

} // namespace quillo::UpdateFeed
