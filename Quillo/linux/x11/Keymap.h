#pragma once

#include "linux/x11/Connection.h"
#include "platform/Keys.h"

#include <xkbcommon/xkbcommon.h>

#include <bitset>

namespace quillo::x11 {

/// A set of X key codes.
using KeySet = std::bitset<256>;

/// The keys that the server takes to be down.
KeySet keysDown(const Connection& connection);

/// One of the candidates for each modifier in the server's mask, where there is one.
std::vector<xcb_keycode_t> modifierKeys(const Connection& connection, std::uint8_t mask,
                                        const KeySet& candidates);

std::optional<std::uint16_t> findInputDevice(const Connection& connection, std::string_view name);

/// What a key is to Quillo.
struct KeyRole {
    KeyCode keyCode = Key::other;
    ModifierFlags flags = 0; ///< What it sets while it is down.
    bool isModifier = false;
};

/// The layouts of one keyboard device, as they were when it was made. Empty when they could not be read.
class Keymap {
public:
    Keymap() = default;

    /// The connection must have XKB set up.
    Keymap(const Connection& connection, std::int32_t device);

    const KeyRole& role(xcb_keycode_t key) const { return roles_[key]; }
    KeySet keysFor(KeyCode keyCode) const;
    ModifierFlags flagsOf(const KeySet& keys) const;

    /// A key that gives the symbol on its own. Where that layout has none, as a Cyrillic one has no "v",
    /// applications match shortcuts against the other layouts, and so does this.
    std::optional<xcb_keycode_t> keyGiving(xkb_keysym_t symbol, xkb_layout_index_t layout) const;

    /// Whether it does so together with some other modifier.
    bool switchesLayout(xcb_keycode_t key) const { return layoutSwitches_[key]; }

    /// Changes whenever an answer of `keyGiving` may.
    std::size_t fingerprint() const;

private:
    /// What each key gives without modifiers.
    using Layout = std::array<xkb_keysym_t, 256>;

    std::vector<Layout> layouts_;
    std::array<KeyRole, 256> roles_{};
    KeySet layoutSwitches_;
};

} // namespace quillo::x11
