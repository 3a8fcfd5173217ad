#pragma once

#include <QByteArray>
#include <xcb/xcb.h>

#include <array>
#include <cstdlib>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace quillo::x11 {

struct Free {
    void operator()(void* memory) const { std::free(memory); }
};

/// A reply or an event, which XCB leaves to its caller to free.
template <typename T>
using Owned = std::unique_ptr<T, Free>;

/// A connection to the server named by DISPLAY. Nothing fails loudly: when it could not be opened or has
/// broken, or when a window has vanished, requests do nothing and answers are empty. Any thread.
class Connection {
public:
    Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection();

    xcb_connection_t* get() const { return connection_; }
    bool isOpen() const { return xcb_connection_has_error(connection_) == 0; }
    int screenNumber() const { return screenNumber_; }
    xcb_window_t root() const { return root_; }

    /// One round trip: `ask(xcb_get_input_focus, xcb_get_input_focus_reply)`. Null on any error.
    template <typename Request, typename Cookie, typename Reply, typename... Arguments>
    Owned<Reply> ask(Request request, Reply* (*reply)(xcb_connection_t*, Cookie, xcb_generic_error_t**),
                     Arguments... arguments) const {
        xcb_generic_error_t* error = nullptr;
        Owned<Reply> answer(reply(connection_, request(connection_, arguments...), &error));
        std::free(error);
        return answer;
    }

    /// Waits for a `_checked` request to be carried out and tells whether it was.
    bool succeeded(xcb_void_cookie_t request) const;

    bool hasExtension(const std::string& name) const;
    xcb_atom_t atom(const std::string& name) const;

    /// Whether a program owns the screen's selection of that name, such as "_NET_WM_CM_S" without the number.
    bool hasManager(const std::string& selection) const;

    QByteArray property(xcb_window_t window, xcb_atom_t name) const;
    std::vector<std::uint32_t> numbersProperty(xcb_window_t window, xcb_atom_t name) const;

    /// Asks the window manager for something about the window, in the way of the EWMH.
    void tellWindowManager(xcb_window_t window, const std::string& message,
                           const std::array<std::uint32_t, 5>& data) const;

private:
    int screenNumber_ = 0;
    xcb_connection_t* const connection_;
    xcb_window_t root_ = XCB_NONE;

    mutable std::mutex atomsMutex_;
    mutable std::map<std::string, xcb_atom_t> atoms_;
};

/// The kind of an event, whether it came from the server or from a client.
inline std::uint8_t typeOf(const xcb_generic_event_t& event) {
    return event.response_type & 0x7F;
}

} // namespace quillo::x11
