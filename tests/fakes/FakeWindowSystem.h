/*
 * Keeps the window system's state in fields and passes activation on to the real Qt window unless
 * a test withholds it.
 */
#pragma once

#include "platform/WindowSystem.h"

#include <QWindow>

namespace quillo::test {

class FakeWindowSystem final : public WindowSystem {
public:
    bool isCompositing() override { return compositing; }
    ActivationPolicy activationPolicy() const override { return policy; }
    void setActivationPolicy(ActivationPolicy wanted) override { policy = wanted; }

    void activate(QWindow& window) override {
        // Counts requests, including those that grantsActivation then denies.
        ++activations;
        if (grantsActivation)
            window.requestActivate();
    }

    bool compositing = true;
    ActivationPolicy policy = ActivationPolicy::accessory;
    bool grantsActivation = true;
    int activations = 0;
};

} // namespace quillo::test
