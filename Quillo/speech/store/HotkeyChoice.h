/*
 * Defines the selectable hotkeys; a choice left out of the array could be stored but not
 * recognised at the next launch.
 */
#pragma once

#include <QString>

#include <array>

namespace quillo {

enum class HotkeyChoice { fn, rightOption, rightCommand, rightControl };

inline constexpr std::array allHotkeyChoices{HotkeyChoice::fn, HotkeyChoice::rightOption,
                                             HotkeyChoice::rightCommand, HotkeyChoice::rightControl};

/// The stored form.
QString rawValue(HotkeyChoice choice);

} // namespace quillo
