#pragma once

#include "desktop/ChildProcess.h"

#include <QDBusConnection>

namespace quillo::test {

/// A private message bus. DBUS_SESSION_BUS_ADDRESS names it while it exists.
class TestBus {
public:
    TestBus();
    ~TestBus();

    /// A new client of the bus.
    QDBusConnection connect();

private:
    ChildProcess daemon_;
    const QString address_;
    const ScopedVariable variable_;
    QStringList connections_;
};

} // namespace quillo::test
