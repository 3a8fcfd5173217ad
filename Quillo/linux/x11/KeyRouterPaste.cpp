#include "linux/x11/KeyRouter.h"

#include "linux/x11/KnownApplications.h"

namespace quillo::x11 {

bool KeyRouter::paste(xcb_keycode_t key) {
    const auto control = xtestKeymap_.keyGiving(XKB_KEY_Control_L, 0);
    const auto shift = xtestKeymap_.keyGiving(XKB_KEY_Shift_L, 0);
    const auto insert = xtestKeymap_.keyGiving(XKB_KEY_Insert, 0);
    const PasteShortcut shortcut = pasteShortcut(connection_);
    if (!hasXTest_ || !control || !shift || (shortcut == PasteShortcut::shiftInsert && !insert))
        return false;

    releaseKeysInTheWay(key);
    if (shortcut == PasteShortcut::controlV)
        keystrokes_.tap({*control, key});
    else if (shortcut == PasteShortcut::shiftInsert)
        keystrokes_.tap({*shift, *insert});
    else if (xtestKeymap_.switchesLayout(*control) && xtestKeymap_.switchesLayout(*shift))
        tapWithLockedModifiers(key, XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_SHIFT);
    else
        keystrokes_.tap({*control, *shift, key});
    return xcb_flush(connection_.get()) > 0;
}

/// A hotkey that is still held has the keyboard, and like any held modifier would make another shortcut of
/// this one. Its real release is still seen, as a raw event.
void KeyRouter::releaseKeysInTheWay(xcb_keycode_t key) {
    const KeySet held = keysDown(connection_);
    grab_.end();
    for (std::size_t other = 0; other < held.size(); ++other) {
        if (held[other] && (keymap_.role(other).isModifier || other == key))
            keystrokes_.release(other);
    }
}

} // namespace quillo::x11
