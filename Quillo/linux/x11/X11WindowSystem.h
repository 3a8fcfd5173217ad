#pragma once

#include "linux/x11/Connection.h"
#include "platform/WindowSystem.h"

namespace quillo {

class X11WindowSystem final : public WindowSystem {
public:
    explicit X11WindowSystem(const x11::Connection& connection) : connection_(connection) {}

    bool isCompositing() override;
    void activate(QWindow& window) override;

    /// A task bar lists windows, not applications, so the policy changes nothing on screen.
    ActivationPolicy activationPolicy() const override { return policy_; }
    void setActivationPolicy(ActivationPolicy policy) override { policy_ = policy; }

private:
    const x11::Connection& connection_;
    ActivationPolicy policy_ = ActivationPolicy::accessory;
};

} // namespace quillo
