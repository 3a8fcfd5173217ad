#pragma once

#include "base/Result.h"

namespace quillo {

/// Quillo's registration to start at login. Calls may block. Any thread, one at a time.
class LoginItem {
public:
    enum class Status {
        notRegistered,
        enabled,
        requiresApproval, ///< Registered, but switched off in the system's settings.
        notFound,         ///< Registered for a copy of Quillo that is not this one.
    };

    virtual ~LoginItem() = default;

    virtual Status status() const = 0;

    /// The error is fit to show to the user.
    virtual Result<void> registerItem() = 0;
    /// Also removes a registration for another copy.
    virtual Result<void> unregisterItem() = 0;
};

constexpr bool isRegistered(LoginItem::Status status) {
    return status == LoginItem::Status::enabled || status == LoginItem::Status::requiresApproval;
}

} // namespace quillo
