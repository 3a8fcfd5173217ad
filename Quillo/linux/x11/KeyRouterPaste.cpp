#include "linux/x11/KeyRouter.h"

#include "linux/x11/KnownApplications.h"

namespace quillo::x11 {
namespace {

/// Empty when the layout lacks one of the modifiers.
std::vector<xcb_keycode_t> pasteShortcut(const Connection& connection, const Keymap& keymap,
                                         xcb_keycode_t key) {
    const auto control = keymap.keyGiving(XKB_KEY_Control_L, 0);
    const auto shift = keymap.keyGiving(XKB_KEY_Shift_L, 0);
    if (!control || !shift)
        return {};
    const auto front = frontWindow(connection);
    if (front && isTerminal(windowClass(connection, *front)))
        return {*control, *shift, key};
    return {*control, key};
}

} // namespace

bool KeyRouter::paste(xcb_keycode_t key) {
    const auto shortcut = pasteShortcut(connection_, xtestKeymap_, key);
    if (shortcut.empty() || !hasXTest_)
        return false;

    // A hotkey that is still held has the keyboard, and like any held modifier would make another shortcut of
    // this one. Its real release is still seen, as a raw event.
    const KeySet held = keysDown(connection_);
    grab_.end();
    for (std::size_t other = 0; other < held.size(); ++other) {
        if (held[other] && (keymap_.role(other).isModifier || other == key))
            keystrokes_.release(other);
    }
    keystrokes_.tap(shortcut);
    return xcb_flush(connection_.get()) > 0;
}

} // namespace quillo::x11
