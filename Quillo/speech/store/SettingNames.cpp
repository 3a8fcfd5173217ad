// The raw values are in users' stored settings, so they never change.

#include "base/Translate.h"
#include "speech/store/FnConflict.h"
#include "speech/store/HotkeyChoice.h"
#include "speech/store/RecognitionLanguage.h"

namespace quillo {

// Without a default case, the compiler can warn about an enumerator that was added but not
// handled. A value outside the enum is undefined behaviour here.
QString rawValue(RecognitionLanguage language) {
    switch (language) {
    case RecognitionLanguage::zh: return "zh";
    case RecognitionLanguage::auto_: return "auto";
    case RecognitionLanguage::en: return "en";
    case RecognitionLanguage::yue: return "yue";
    }
    Q_UNREACHABLE();
}

// Labels for display, which vary with the translation, so they must not be stored or compared.
QString displayName(RecognitionLanguage language) {
    switch (language) {
    case RecognitionLanguage::zh: return tr("中文");
    case RecognitionLanguage::auto_: return tr("自动（中英混说）");
    case RecognitionLanguage::en: return tr("English");
    case RecognitionLanguage::yue: return tr("粤语");
    }
    Q_UNREACHABLE();
}

// These strings also key the stored key conflicts, so changing one would orphan its conflicts as
// well as the user's choice.
QString rawValue(HotkeyChoice choice) {
    switch (choice) {
    case HotkeyChoice::fn: return "fn";
    case HotkeyChoice::rightOption: return "rightOption";
    case HotkeyChoice::rightCommand: return "rightCommand";
    case HotkeyChoice::rightControl: return "rightControl";
    }
    Q_UNREACHABLE();
}

// No string stands for "no conflict"; the setting's key is removed instead.
QString rawValue(FnConflict conflict) {
    switch (conflict) {
    case FnConflict::inputSource: return "inputSource";
    case FnConflict::emoji: return "emoji";
    case FnConflict::dictation: return "dictation";
    }
    Q_UNREACHABLE();
}

} // namespace quillo
