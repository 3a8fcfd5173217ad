#pragma once

#include "linux/x11/Connection.h"

#include <QString>

namespace quillo::x11 {

/// The two halves of WM_CLASS.
struct WindowClass {
    QString instance;
    QString name;
};

WindowClass windowClass(const Connection& connection, xcb_window_t window);

/// The top-level window that has the keyboard.
std::optional<xcb_window_t> frontWindow(const Connection& connection);

/// Brings the window to the front and gives it the keyboard.
void activateWindow(const Connection& connection, xcb_window_t window);

} // namespace quillo::x11
