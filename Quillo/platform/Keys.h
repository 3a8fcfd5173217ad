#pragma once

#include <cstdint>

namespace quillo {

/// Quillo's own number for a key; each platform translates to it.
using KeyCode = std::uint16_t;

namespace Key {
inline constexpr KeyCode escape = 53;
inline constexpr KeyCode rightCommand = 54;
inline constexpr KeyCode rightOption = 61;
inline constexpr KeyCode rightControl = 62;
inline constexpr KeyCode fn = 63;
inline constexpr KeyCode globe = 179;

/// Every key that Quillo has no need to tell apart, so that what the user types never reaches it.
inline constexpr KeyCode other = 0xFFFF;
} // namespace Key

/// The modifiers that are down.
using ModifierFlags = std::uint64_t;

namespace Modifier {
inline constexpr ModifierFlags rightCommand = 0x10;
inline constexpr ModifierFlags rightOption = 0x40;
inline constexpr ModifierFlags rightControl = 0x2000;
inline constexpr ModifierFlags control = 0x40000;
inline constexpr ModifierFlags option = 0x80000;
inline constexpr ModifierFlags command = 0x100000;
inline constexpr ModifierFlags fn = 0x800000;
} // namespace Modifier

struct KeyEvent {
    enum class Kind { keyDown, keyUp, flagsChanged };

    Kind kind = Kind::keyDown;
    KeyCode keyCode = Key::other;
    ModifierFlags flags = 0; ///< As they are after the event.
    bool isRepeat = false;
};

} // namespace quillo
