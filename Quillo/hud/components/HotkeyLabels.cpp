/*
 * Puts hotkey choices and Fn conflicts into words. Rich labels go through hotkeyLabel, which sets
 * the globe before a suffix for Fn and falls back to the menu name for other keys. The functions
 * that return a QString serve places that cannot draw a symbol.
 */
#include "hud/components/HotkeyLabels.h"

#include "base/Translate.h"

namespace quillo {

Text globeText() {
    return {Symbol::globe, tr("地球")};
}

Text hotkeyGlyphText(HotkeyChoice choice) {
    // Only Fn may take the short label, because that gives other keys their long menu name:
    // rightOption is "右 ⌥" here but "右 Option ⌥" there.
    return choice == HotkeyChoice::fn ? hotkeyLabelShort(choice) : hotkeyShortName(choice);
}

Text hotkeyLabel(HotkeyChoice choice, const QString& fnSuffix) {
    return choice == HotkeyChoice::fn ? globeText() + fnSuffix : hotkeyMenuName(choice);
}

Text hotkeyLabelWithKeySuffix(HotkeyChoice choice) {
    return hotkeyLabel(choice, tr(" fn 键"));
}

Text hotkeyLabelShort(HotkeyChoice choice) {
    return hotkeyLabel(choice, tr(" fn"));
}

QString hotkeyShortName(HotkeyChoice choice) {
    switch (choice) {
    case HotkeyChoice::fn: return tr("Fn");
    case HotkeyChoice::rightOption: return tr("右 ⌥");
    case HotkeyChoice::rightCommand: return tr("右 ⌘");
    case HotkeyChoice::rightControl: return tr("右 ⌃");
    }
    // Reached only by a value outside the enumeration. Without a default case, compilers can warn
    // when a new choice is not handled.
    return {};
}

QString hotkeyMenuName(HotkeyChoice choice) {
    switch (choice) {
    case HotkeyChoice::fn: return tr("Fn / 地球键");
    case HotkeyChoice::rightOption: return tr("右 Option ⌥");
    case HotkeyChoice::rightCommand: return tr("右 Command ⌘");
    case HotkeyChoice::rightControl: return tr("右 Control ⌃");
    }
    return {};
}

QString fnConflictSentence(FnConflict conflict) {
    switch (conflict) {
    case FnConflict::inputSource: return tr("按 Fn 时系统会切换输入法");
    case FnConflict::emoji: return tr("按 Fn 时系统会弹出表情与符号");
    case FnConflict::dictation: return tr("按 Fn 时系统会开始听写");
    }
    return {};
}

} // namespace quillo
