/*
 * Maps a hotkey choice to the key codes and modifier flags that identify it in events. The entries
 * are function-local statics, which C++ initialises once even when threads race, and the returned
 * references stay valid.
 */
#include "dictation/hotkey/HotkeyKeys.h"

#include <algorithm>

namespace quillo {

const HotkeyKeys& HotkeyKeys::of(HotkeyChoice choice) {
    // Both flags are the same here, so isDown() and hasGenericFlag() agree for Fn.
    static const HotkeyKeys fn{{Key::fn, Key::globe}, Modifier::fn, Modifier::fn};
    static const HotkeyKeys rightOption{{Key::rightOption}, Modifier::rightOption, Modifier::option};
    static const HotkeyKeys rightCommand{{Key::rightCommand}, Modifier::rightCommand, Modifier::command};
    static const HotkeyKeys rightControl{{Key::rightControl}, Modifier::rightControl, Modifier::control};
    switch (choice) {
    case HotkeyChoice::fn: return fn;
    case HotkeyChoice::rightOption: return rightOption;
    case HotkeyChoice::rightCommand: return rightCommand;
    case HotkeyChoice::rightControl: return rightControl;
    }
    Q_UNREACHABLE();
}

bool HotkeyKeys::contains(KeyCode keyCode) const {
    return std::ranges::find(keyCodes, keyCode) != keyCodes.end();
}

} // namespace quillo
