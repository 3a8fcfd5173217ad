#pragma once

#include "base/Cancellable.h"
#include "platform/Platform.h"

#include <QByteArray>

namespace quillo {

/// Looks for a newer version when the user asks, and tells the outcome. It downloads no code. Main thread.
class UpdateController {
public:
    /// `publicKey` is the raw Ed25519 key that the feed must be signed with.
    UpdateController(const Platform& platform, QByteArray publicKey);

    /// Returns at once; an alert follows.
    void checkForUpdates();

private:
    const Platform platform_;
    const QByteArray publicKey_;
    Cancellable download_;
};

} // namespace quillo
