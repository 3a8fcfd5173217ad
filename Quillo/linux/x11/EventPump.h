#pragma once

#include "linux/x11/Connection.h"

#include <QSocketNotifier>

#include <functional>

namespace quillo::x11 {

/// Hands a connection's events to a handler, from the event loop of the thread that made it. No other thread
/// may wait for replies on that connection: it could read an event that nobody then wakes up for.
class EventPump {
public:
    using Handler = std::function<void(const xcb_generic_event_t&)>;

    EventPump(const Connection& connection, Handler handler);

private:
    void dispatch(xcb_generic_event_t* (*next)(xcb_connection_t*));

    const Connection& connection_;
    const Handler handler_;
    QSocketNotifier notifier_{QSocketNotifier::Read};
};

} // namespace quillo::x11
