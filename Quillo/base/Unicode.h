#pragma once

#include <QString>

#include <vector>

namespace quillo {

/// The text's user-perceived characters (extended grapheme clusters), as views into it.
std::vector<QStringView> characters(QStringView text);

/// Whether the character is a single scalar of the CJK Unified Ideographs block.
constexpr bool isHan(QStringView character) {
    return character.size() == 1 && character[0].unicode() >= 0x4E00 && character[0].unicode() <= 0x9FFF;
}

constexpr bool isAsciiAlphanumeric(QChar unit) {
    const char16_t code = unit.unicode();
    return (code >= u'0' && code <= u'9') || (code >= u'A' && code <= u'Z') || (code >= u'a' && code <= u'z');
}

/// Removes space separators and tabs from both ends. Unlike `QString::trimmed` it keeps line breaks.
QString trimmedKeepingLineBreaks(QStringView text);

} // namespace quillo
