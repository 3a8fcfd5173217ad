/*
 * Turns the built-in word lists into look-up structures. The frequency list is parsed into an
 * index and a set, while the other lists are wrapped and searched where they lie.
 */
#include "speech/text/CommonWordLexicon.h"

#include "speech/text/WordLists.h"

namespace quillo::CommonWordCorrector {

Lexicon loadLexicon(QStringView frequencyList, std::u16string_view extraWordList) {
    Lexicon lexicon{.extraWords = SortedWords(extraWordList)};
    for (const QStringView line : frequencyList.split(u'\n', Qt::SkipEmptyParts)) {
        const auto pieces = line.split(u' ', Qt::SkipEmptyParts);
        bool isWellFormed = pieces.size() == 2;
        // `toInt` clears the flag when the second piece is no number, so such a line is dropped
        // too.
        const int count = isWellFormed ? pieces[1].toInt(&isWellFormed) : 0;
        if (!isWellFormed)
            continue;
        // Stores views into the list, not copies. `front` is valid because empty pieces were
        // skipped.
        lexicon.index[pieces[0].front()].push_back({pieces[0], count});
        lexicon.words.insert(pieces[0]);
    }
    return lexicon;
}

const Lexicon& sharedLexicon() {
    // Initialisation of a local static is thread-safe, so concurrent first callers share one load.
    static const Lexicon lexicon = loadLexicon(WordLists::frequencyList, WordLists::extraWordList);
    return lexicon;
}

SortedWords commonWords() {
    return SortedWords(WordLists::commonWordList);
}

} // namespace quillo::CommonWordCorrector
