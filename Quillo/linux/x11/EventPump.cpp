#include "linux/x11/EventPump.h"

#include <QAbstractEventDispatcher>

namespace quillo::x11 {

EventPump::EventPump(const Connection& connection, Handler handler)
    : connection_(connection), handler_(std::move(handler)) {
    if (!connection.isOpen())
        return;
    notifier_.setSocket(xcb_get_file_descriptor(connection.get()));
    notifier_.setEnabled(true);
    QObject::connect(&notifier_, &QSocketNotifier::activated, &notifier_,
                     [this] { dispatch(xcb_poll_for_event); });
    // Waiting for a reply also reads events off the socket, which then no longer wakes the loop for them.
    QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock,
                     &notifier_, [this] { dispatch(xcb_poll_for_queued_event); });
}

void EventPump::dispatch(xcb_generic_event_t* (*next)(xcb_connection_t*)) {
    while (const auto event = Owned<xcb_generic_event_t>(next(connection_.get())))
        handler_(*event);
    xcb_flush(connection_.get());
    if (!connection_.isOpen())
        notifier_.setEnabled(false);
}

} // namespace quillo::x11
