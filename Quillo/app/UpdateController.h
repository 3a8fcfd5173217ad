#pragma once

#include "app/UpdateFeed.h"
#include "base/Cancellable.h"
#include "platform/Platform.h"

namespace quillo {

/// Looks for a newer version when the user asks, and tells the outcome. It downloads no code. Main thread.
class UpdateController {
public:
    /// `publicKey` is the raw Ed25519 key that the feed must be signed with.
    UpdateController(const Platform& platform, QByteArray publicKey);

    /// Returns at once; an alert follows. Does nothing until the alert of an earlier check is closed.
    void checkForUpdates();

private:
    void tell(const Result<UpdateFeed::Release>& latest) const;

    const Platform platform_;
    const QByteArray publicKey_;
    Cancellable check_; ///< Held until its alert is closed.
};

} // namespace quillo
