#pragma once

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <xcb/xcb.h>

namespace quillo::x11 {

/// While the hotkey's grab has the keyboard, the server tells the focused window that it has lost it. This
/// keeps that from Quillo's own windows, which would turn inactive in the middle of a dictation into them. A
/// real change of focus comes with another mode. Main thread.
class OwnFocusKeeper final : public QAbstractNativeEventFilter {
public:
    OwnFocusKeeper() { QCoreApplication::instance()->installNativeEventFilter(this); }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        const auto* event = static_cast<const xcb_focus_out_event_t*>(message);
        return type == "xcb_generic_event_t" && event->response_type == XCB_FOCUS_OUT &&
               event->mode == XCB_NOTIFY_MODE_GRAB;
    }
};

} // namespace quillo::x11
