/*
 * Declares the Linux machine, which holds a lid flag and a set of suspension reasons that bus
 * handlers keep current.
 */
#pragma once

#include "linux/desktop/Bus.h"
#include "platform/Machine.h"

#include <set>

namespace quillo {

/// Follows logind, UPower and the screen saver, and answers from what they last said.
class LinuxMachine final : public Machine {
public:
    LinuxMachine(const QDBusConnection& systemBus, const QDBusConnection& userBus);

    bool isLidOpen() override { return isLidOpen_; }
    std::optional<SecureInput> secureInput() override;
    Cancellable keepAwake(const QString& reason) override;
    QString hardwareModel() override;
    QString systemVersion() override;

private:
    void watchLogin();
    void watchLid(const QDBusConnection& systemBus);
    void watchScreenSavers(const QDBusConnection& userBus);
    void update(SuspendReason reason, bool holds);

    const BusObject logind_;
    bool isLidOpen_ = true;
    std::set<SuspendReason> reasons_;
    // The context given to the bus watches. Declared last, it is destroyed first, before the
    // reasons and the bus object that their handlers reach through this.
    QObject context_;
};

} // namespace quillo
