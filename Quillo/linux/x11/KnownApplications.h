#pragma once

#include "linux/x11/Windows.h"

namespace quillo::x11 {

/// The identifier by which Quillo knows the application: the chat applications and the desktop's settings
/// have theirs from a table, any other goes by its class.
QString applicationIdentifier(const WindowClass& window);

/// In a terminal Ctrl+V is a control character, and pasting takes Shift as well.
bool isTerminal(const WindowClass& window);

} // namespace quillo::x11
