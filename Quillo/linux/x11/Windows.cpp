#include "linux/x11/Windows.h"

#include <QList>

namespace quillo::x11 {
namespace {

/// For window managers that publish no active window. The focus may be on a child of the top-level window.
std::optional<xcb_window_t> focusedTopLevel(const Connection& connection) {
    const auto focus = connection.ask(xcb_get_input_focus, xcb_get_input_focus_reply);
    xcb_window_t window = focus ? focus->focus : xcb_window_t{XCB_NONE};
    while (window > XCB_INPUT_FOCUS_POINTER_ROOT && window != connection.root()) {
        if (!connection.property(window, XCB_ATOM_WM_CLASS).isEmpty())
            return window;
        const auto tree = connection.ask(xcb_query_tree, xcb_query_tree_reply, window);
        window = tree ? tree->parent : xcb_window_t{XCB_NONE};
    }
    return std::nullopt;
}

} // namespace

WindowClass windowClass(const Connection& connection, xcb_window_t window) {
    const auto halves = connection.property(window, XCB_ATOM_WM_CLASS).split('\0');
    return {QString::fromUtf8(halves.value(0)), QString::fromUtf8(halves.value(1))};
}

std::optional<xcb_window_t> frontWindow(const Connection& connection) {
    const auto active = connection.numbersProperty(connection.root(), connection.atom("_NET_ACTIVE_WINDOW"));
    if (active.empty())
        return focusedTopLevel(connection);
    return active.front() != XCB_NONE ? std::optional(active.front()) : std::nullopt;
}

void activateWindow(const Connection& connection, xcb_window_t window) {
    // Every activation follows something the user did, so focus-stealing prevention must not apply.
    constexpr std::uint32_t onTheUsersBehalf = 2;
    connection.tellWindowManager(window, "_NET_ACTIVE_WINDOW", {onTheUsersBehalf, XCB_CURRENT_TIME});
}

} // namespace quillo::x11
