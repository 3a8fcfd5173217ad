#pragma once

#include "linux/x11/Connection.h"

namespace quillo::x11 {

/// Quillo's own keystrokes, made through XTEST.
class Keystrokes {
public:
    explicit Keystrokes(const Connection& connection) : connection_(connection) {}

    /// Takes a key up in the server's eyes, though the user may still hold it. Unlike a press that is made
    /// up, this cannot leave a key stuck.
    void release(xcb_keycode_t key);

    /// Presses the keys in order and releases them in reverse, in one write to the server.
    void tap(const std::vector<xcb_keycode_t>& keys);

    /// Whether a raw event on this connection came from one of the above. The device does not tell: remote
    /// desktops and on-screen keyboards type through XTEST too.
    bool isOwn(std::uint32_t sequence, xcb_keycode_t key);

private:
    struct Sent {
        bool operator==(const Sent&) const = default;

        std::uint32_t sequence;
        xcb_keycode_t key;
    };

    void send(std::uint8_t type, xcb_keycode_t key);

    const Connection& connection_;
    std::vector<Sent> sent_;
};

} // namespace quillo::x11
