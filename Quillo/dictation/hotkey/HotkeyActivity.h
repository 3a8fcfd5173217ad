#pragma once

#include "base/Published.h"

namespace quillo {

/// Whether the hotkey is held right now, for the windows that show it. Main thread.
class HotkeyActivity {
public:
    /// The one that `HotkeyMonitor`, and nothing else, writes.
    static HotkeyActivity& shared() {
        static HotkeyActivity instance;
        return instance;
    }

    Published<bool> isDown{false, [this](bool) { changed.send(); }};
    Signal<> changed;
};

} // namespace quillo
