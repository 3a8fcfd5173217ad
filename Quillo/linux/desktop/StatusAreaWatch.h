#pragma once

#include "linux/desktop/Bus.h"
#include "linux/x11/EventPump.h"

namespace quillo {

/// Reports a panel that shows status icons, by either protocol: XEmbed, or StatusNotifier over the bus.
class StatusAreaWatch {
public:
    /// `onFound` runs for one that is there already, perhaps at once, and for each that comes later.
    StatusAreaWatch(const QDBusConnection& userBus, std::function<void()> onFound);

private:
    void watchEmbeddingTray();
    void watchNotifierHost();
    void checkEmbeddingTray();
    void checkNotifierHost();

    const std::function<void()> onFound_;
    const BusObject notifierWatcher_;
    const x11::Connection connection_;
    x11::EventPump pump_;
    QObject context_;
};

} // namespace quillo
