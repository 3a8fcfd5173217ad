#pragma once

#include "hud/components/Text.h"
#include "speech/store/FnConflict.h"
#include "speech/store/HotkeyChoice.h"

namespace quillo {

/// The globe that is printed on the Fn key.
Text globeText();

/// For running sentences: the globe and " fn", or "右 ⌥".
Text hotkeyGlyphText(HotkeyChoice choice);

/// The globe and the suffix, or "右 Option ⌥".
Text hotkeyLabel(HotkeyChoice choice, const QString& fnSuffix);

/// For lists to choose from.
Text hotkeyLabelWithKeySuffix(HotkeyChoice choice);

/// For the status menu's hotkey line.
Text hotkeyLabelShort(HotkeyChoice choice);

/// Where no symbol can be drawn and room is short: "Fn" or "右 ⌥".
QString hotkeyShortName(HotkeyChoice choice);

/// Where no symbol can be drawn: "Fn / 地球键" or "右 Option ⌥".
QString hotkeyMenuName(HotkeyChoice choice);

/// What the system does with Fn, as a sentence without its final stop.
QString fnConflictSentence(FnConflict conflict);

} // namespace quillo
