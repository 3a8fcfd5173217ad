/*
 * Marks the positions in a text where a word may begin or end. ICU proposes breaks as UTF-16
 * offsets, which the transcript turns into character positions, and a second pass then opens both
 * sides of each character that is not Han.
 */
#include "speech/text/HotwordCorrector.h"

#include "base/IcuString.h"
#include "base/Unicode.h"
#include "speech/text/Transcript.h"

#include <unicode/brkiter.h>

#include <memory>

namespace quillo::HotwordCorrector {
namespace {

/// A copy for each use, since an iterator serves one thread and one text at a time.
std::unique_ptr<icu::BreakIterator> makeWordBreaks() {
    static const auto prototype = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<const icu::BreakIterator> made(
            icu::BreakIterator::createWordInstance(icu::Locale::getSimplifiedChinese(), status));
        if (U_FAILURE(status))
            qFatal("ICU has no word break rules: %s", u_errorName(status));
        return made;
    }();
    // The prototype is built once, on first use, and never given a text; only its clones are.
    return std::unique_ptr<icu::BreakIterator>(prototype->clone());
}

} // namespace

std::vector<bool> wordBoundaries(const Transcript& text) {
    // One flag more than there are characters, for the boundary after the last one.
    std::vector<bool> boundaries(text.size() + 1);
    const icu::UnicodeString source = icuView(text.text());
    const auto breaks = makeWordBreaks();
    breaks->setText(source);
    for (int offset = breaks->first(); offset != icu::BreakIterator::DONE; offset = breaks->next()) {
        // A break inside a user-perceived character has no position and is dropped.
        if (const auto position = text.positionAt(offset))
            boundaries[*position] = true;
    }
    // In a text of one Han character, one Latin letter and another Han character, the letter sets
    // flags 1 and 2, whatever ICU decided.
    for (int position = 0; position < text.size(); ++position) {
        if (!isHan(text[position]))
            boundaries[position] = boundaries[position + 1] = true;
    }
    return boundaries;
}

} // namespace quillo::HotwordCorrector
