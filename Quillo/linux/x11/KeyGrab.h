#pragma once

#include "linux/x11/Keymap.h"

namespace quillo::x11 {

/// Keeps keys from the applications. From the press of such a key to its release the server sends every key
/// event here alone, and freezes the keyboard until it is answered: each must get `swallow`, `pass` or `drop`
/// at once. The server undoes all of it when the connection closes, however Quillo ends.
class KeyGrab {
public:
    explicit KeyGrab(const Connection& connection) : connection_(connection) {}

    /// Takes these keys, whatever is held or locked with them, and gives up all others.
    /// Keys that another program holds are left out, and tried again at the next call.
    void setKeys(const KeySet& keys);
    const KeySet& keys() const { return keys_; }

    bool hasKeyboard() const { return heldKey_.has_value(); }

    void swallow(const xcb_generic_event_t& event);

    /// Sends the event on to the focused window. The keyboard is then free until the next press of a taken
    /// key.
    void pass(const xcb_generic_event_t& event);

    /// Frees the keyboard likewise, at any time. An event that waits unseen is passed.
    void end();

    /// Frees the keyboard likewise, and drops the event that waits.
    void drop();

    /// Whether the press is a shortcut of the window manager's or the desktop's, which `pass` would skip.
    bool isDesktopShortcut(const xcb_key_press_event_t& press) const;

private:
    bool awaitsAnswer(const xcb_generic_event_t& event);
    bool grab(xcb_keycode_t key, std::uint16_t modifiers) const;

    const Connection& connection_;
    KeySet keys_;
    std::optional<xcb_keycode_t> heldKey_; ///< The one whose press took the keyboard.
    std::uint32_t endRequest_ = 0;         ///< The sequence number of the last `end` or `drop`.
};

} // namespace quillo::x11
