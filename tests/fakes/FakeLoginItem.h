/*
 * Holds the login item's status in memory, where registering, unregistering or a simulated outside
 * change can alter it.
 */
#pragma once

#include "platform/LoginItem.h"

#include <optional>

namespace quillo::test {

class FakeLoginItem final : public LoginItem {
public:
    Status status() const override {
        // The caller gets the old status and the change shows from the next read on: with
        // notRegistered now and enabled in changesAfterReading, two reads give notRegistered, then
        // enabled.
        const Status read = current;
        current = changesAfterReading.value_or(current);
        return read;
    }
    Result<void> registerItem() override { return change(afterRegistering); }
    Result<void> unregisterItem() override { return change(Status::notRegistered); }

    mutable Status current = Status::notRegistered;
    std::optional<Status> changesAfterReading; ///< The user switches the entry on the desktop meanwhile.
    Status afterRegistering = Status::enabled;
    std::optional<QString> error; ///< Makes every change fail.
    int changeRequests = 0;

private:
    Result<void> change(Status status) {
        // Counted before the error check, so failed requests count too.
        ++changeRequests;
        if (error)
            return failure(*error);
        current = status;
        return {};
    }
};

} // namespace quillo::test
