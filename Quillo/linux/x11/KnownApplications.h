#pragma once

#include "linux/x11/Windows.h"

namespace quillo::x11 {

/// The identifier by which Quillo knows the application: the chat applications and the desktop's settings
/// have theirs from a table, any other goes by its class.
QString applicationIdentifier(const WindowClass& window);

enum class PasteShortcut {
    controlV,
    controlShiftV, ///< In a terminal Ctrl+V is a control character.
    shiftInsert,   ///< The oldest terminals know no other, and take the PRIMARY selection on it.
};

/// That of the front window.
PasteShortcut pasteShortcut(const Connection& connection);

/// As the user reads it: "Ctrl+Shift+V".
QString keysOf(PasteShortcut shortcut);

} // namespace quillo::x11
