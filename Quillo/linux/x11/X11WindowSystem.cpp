#include "linux/x11/X11WindowSystem.h"

#include "linux/x11/Windows.h"

#include <QWindow>

namespace quillo {

bool X11WindowSystem::isCompositing() {
    return connection_.hasManager("_NET_WM_CM_S");
}

void X11WindowSystem::activate(QWindow& window) {
    // Qt's request waits for a window that is not mapped yet; ours gets past focus-stealing prevention.
    window.requestActivate();
    x11::activateWindow(connection_, static_cast<xcb_window_t>(window.winId()));
}

} // namespace quillo
