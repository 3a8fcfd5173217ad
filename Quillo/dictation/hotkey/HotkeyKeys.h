#pragma once

#include "platform/Keys.h"
#include "speech/store/HotkeyChoice.h"

#include <vector>

namespace quillo {

/// What identifies a hotkey in key events.
struct HotkeyKeys {
    /// Any thread.
    static const HotkeyKeys& of(HotkeyChoice choice);

    bool contains(KeyCode keyCode) const;

    /// Some keyboards report no sides, so the left-hand key of the same kind counts too.
    bool isDown(ModifierFlags flags) const { return (flags & (deviceFlag | genericFlag)) != 0; }

    bool hasGenericFlag(ModifierFlags flags) const { return (flags & genericFlag) != 0; }

    std::vector<KeyCode> keyCodes;
    ModifierFlags deviceFlag;  ///< Set by this key alone.
    ModifierFlags genericFlag; ///< Set by the key of this kind on either side.
};

} // namespace quillo
