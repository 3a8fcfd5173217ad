#pragma once

#include <QString>
#include <unicode/unistr.h>

namespace quillo {

/// ICU's view of the text, without a copy: the text must outlive it.
inline icu::UnicodeString icuView(QStringView text) {
    return {false, text.utf16(), static_cast<int32_t>(text.size())};
}

inline QString fromIcu(const icu::UnicodeString& text) {
    return QStringView(text.getBuffer(), text.length()).toString();
}

} // namespace quillo
