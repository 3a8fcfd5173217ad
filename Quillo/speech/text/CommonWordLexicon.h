#pragma once

#include "speech/text/SortedWords.h"

#include <QHash>
#include <QSet>

#include <vector>

/// The built-in vocabulary, ready for look-ups. Immutable; any thread.
namespace quillo::CommonWordCorrector {

/// A word that may be written in place of another.
struct Target {
    QStringView word;
    int freq = 0;
};

struct Lexicon {
    QHash<QChar, std::vector<Target>> index; ///< By first character, in the order of the list.
    QSet<QStringView> words;                 ///< Those of `index`.
    SortedWords extraWords;                  ///< Known too, but never offered.
};

/// Skips every line of the frequency list that is not a word and a count. The texts must outlive the result.
Lexicon loadLexicon(QStringView frequencyList, std::u16string_view extraWordList);

/// The lexicon of the built-in lists, loaded by whoever asks first.
const Lexicon& sharedLexicon();

/// Words so frequent that they are taken to be meant, even where they sound like a hotword.
SortedWords commonWords();

} // namespace quillo::CommonWordCorrector
