#include "linux/x11/X11WindowSystem.h"

#include "linux/x11/Windows.h"

#include <QWindow>

namespace quillo {

bool X11WindowSystem::isCompositing() {
    const auto selection = connection_.atom("_NET_WM_CM_S" + std::to_string(connection_.screenNumber()));
    const auto reply = connection_.ask(xcb_get_selection_owner, xcb_get_selection_owner_reply, selection);
    return reply && reply->owner != XCB_NONE;
}

void X11WindowSystem::activate(QWindow& window) {
    // Qt's request waits for a window that is not mapped yet; ours gets past focus-stealing prevention.
    window.requestActivate();
    x11::activateWindow(connection_, static_cast<xcb_window_t>(window.winId()));
}

} // namespace quillo
