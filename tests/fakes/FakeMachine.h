/*
 * Answers questions about the machine from fields that a test sets, and counts who keeps it awake.
 */
#pragma once

#include "platform/Machine.h"

namespace quillo::test {

class FakeMachine final : public Machine {
public:
    bool isLidOpen() override { return lidOpen; }
    std::optional<SecureInput> secureInput() override { return guardedInput; }
    QString hardwareModel() override { return model; }
    QString systemVersion() override { return version; }

    Cancellable keepAwake(const QString&) override {
        ++awakeHolders;
        // Each call has its own release, so after two calls awakeHolders is 2 and drops to 0 only
        // once both have ended. The machine must outlive them.
        return Cancellable([this] { --awakeHolders; });
    }

    bool lidOpen = true;
    std::optional<SecureInput> guardedInput;
    QString model = "Laptop 14";
    QString version = "Example OS 12";
    int awakeHolders = 0;
};

} // namespace quillo::test
