/*
 * Splits text into grapheme clusters and trims its ends, working on views so that only the trimmed
 * result is copied. `characters` takes a quick path when each unit is known to stand alone, and
 * otherwise asks ICU through an iterator kept for each thread.
 */
#include "base/Unicode.h"

#include <unicode/brkiter.h>
#include <unicode/utext.h>

#include <algorithm>
#include <memory>

namespace quillo {
namespace {

/// Printable ASCII, Han and the common full-width marks never join a neighbour from the same set.
bool standsAlone(QChar unit) {
    // Control characters are left out because CR and LF form one cluster. The last range ends
    // before the half-width voiced sound marks at U+FF9E, which join the character before them.
    const char16_t code = unit.unicode();
    return (code >= 0x20 && code < 0x7F) || (code >= 0x3000 && code <= 0x3011) ||
           (code >= 0x4E00 && code <= 0x9FFF) || (code >= 0xFF01 && code <= 0xFF5E);
}

icu::BreakIterator& characterBreaks() {
    // A break iterator holds the text and position it works on, so threads cannot share one. Each
    // use must set its text anew.
    thread_local const auto breaks = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::BreakIterator> made(
            icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
        if (U_FAILURE(status))
            qFatal("ICU has no character break rules: %s", u_errorName(status));
        return made;
    }();
    return *breaks;
}

bool isSpace(QChar unit) {
    // No-break and ideographic spaces belong to this category, but line breaks do not, so trimming
    // " \n a " stops at the break and gives "\n a".
    return unit == u'\t' || unit.category() == QChar::Separator_Space;
}

} // namespace

std::vector<QStringView> characters(QStringView text) {
    std::vector<QStringView> result;
    result.reserve(text.size());
    if (std::ranges::all_of(text, standsAlone)) {
        for (qsizetype index = 0; index < text.size(); ++index)
            result.push_back(text.sliced(index, 1));
        return result;
    }

    UErrorCode status = U_ZERO_ERROR;
    const icu::LocalUTextPointer source(utext_openUChars(nullptr, text.utf16(), text.size(), &status));
    auto& breaks = characterBreaks();
    breaks.setText(source.getAlias(), status);
    // Boundaries count UTF-16 units, as `sliced` does: "e", U+0301, "a" has boundaries 0, 2 and 3,
    // giving views of two units and one.
    for (int start = breaks.first(), end = breaks.next(); end != icu::BreakIterator::DONE;
         start = end, end = breaks.next())
        result.push_back(text.sliced(start, end - start));
    return result;
}

QString trimmedKeepingLineBreaks(QStringView text) {
    while (!text.isEmpty() && isSpace(text.front()))
        text = text.sliced(1);
    while (!text.isEmpty() && isSpace(text.back()))
        text.chop(1);
    return text.toString();
}

} // namespace quillo
