/*
 * Looks for a place to show status icons in two ways, an X11 tray and a StatusNotifier host on the
 * session bus, and calls onFound_ for either. Both follow the same order: subscribe to
 * announcements, then check what is there now. The other way round, a panel that appeared between
 * the two steps would be missed. An announcement merely prompts a new check, so onFound_ can run
 * more than once for the same panel.
 */
#include "linux/desktop/StatusAreaWatch.h"

#include <QDBusServiceWatcher>

namespace quillo {

StatusAreaWatch::StatusAreaWatch(const QDBusConnection& userBus, std::function<void()> onFound)
    : onFound_(std::move(onFound)),
      notifierWatcher_{userBus, "org.kde.StatusNotifierWatcher", "/StatusNotifierWatcher",
                       "org.kde.StatusNotifierWatcher"},
      pump_(connection_, [this](const xcb_generic_event_t& event) {
          // The message's content is not examined; checkEmbeddingTray asks whether a tray exists.
          if (x11::typeOf(event) == XCB_CLIENT_MESSAGE)
              checkEmbeddingTray();
      }) {
    watchEmbeddingTray();
    watchNotifierHost();
}

void StatusAreaWatch::watchEmbeddingTray() {
    // A new tray announces itself to those who follow the root window's structure.
    const std::uint32_t events = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection_.get(), connection_.root(), XCB_CW_EVENT_MASK, &events);
    checkEmbeddingTray();
}

void StatusAreaWatch::checkEmbeddingTray() {
    if (connection_.hasManager("_NET_SYSTEM_TRAY_S"))
        onFound_();
}

void StatusAreaWatch::watchNotifierHost() {
    auto* service = new QDBusServiceWatcher(notifierWatcher_.service, notifierWatcher_.bus,
                                            QDBusServiceWatcher::WatchForRegistration, &context_);
    QObject::connect(service, &QDBusServiceWatcher::serviceRegistered, &context_,
                     [this] { checkNotifierHost(); });
    BusSignal::watch(notifierWatcher_, "StatusNotifierHostRegistered", context_,
                     [this](const QVariantList&) { checkNotifierHost(); });
    checkNotifierHost();
}

void StatusAreaWatch::checkNotifierHost() {
    readProperties(notifierWatcher_, context_, [this](const QVariantMap& properties) {
        // A missing property reads as false, so no answer counts as no host.
        if (properties.value("IsStatusNotifierHostRegistered").toBool())
            onFound_();
    });
}

} // namespace quillo
