#pragma once

#include "platform/LoginItem.h"

#include <optional>

namespace quillo::test {

class FakeLoginItem final : public LoginItem {
public:
    Status status() const override { return current; }
    Result<void> registerItem() override { return change(afterRegistering); }
    Result<void> unregisterItem() override { return change(Status::notRegistered); }

    Status current = Status::notRegistered;
    Status afterRegistering = Status::enabled;
    std::optional<QString> error; ///< Makes every change fail.
    int changeRequests = 0;

private:
    Result<void> change(Status status) {
        ++changeRequests;
        if (error)
            return failure(*error);
        current = status;
        return {};
    }
};

} // namespace quillo::test
