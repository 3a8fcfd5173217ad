#pragma once

#include "speech/text/Syllable.h"
#include "speech/text/Transcript.h"

#include <QStringList>

namespace quillo {
class SerialQueue;
}

/// Replaces a run of Han characters that is no known word with the frequent word that it sounds like.
/// Any thread.
namespace quillo::CommonWordCorrector {

struct Lexicon;

struct Correction {
    Stretch range;
    QString from;
    QString to; ///< As long as `from`, and with the same first character.

    bool operator==(const Correction&) const = default;
};

/// Leaves names and every occurrence of the protected words alone.
QString correct(const QString& text, const QStringList& protecting);

/// What `correct` would change with this lexicon, from left to right.
std::vector<Correction> findCorrections(const Transcript& text, const QStringList& protecting,
                                        const Lexicon& lexicon);

/// The characters of the known names of people, places and organisations, given the text's word boundaries.
Mask nameMask(const Transcript& text, const std::vector<bool>& boundaries);

/// 1 for words that sound the same; 0 for words of different lengths.
double similarity(const HotwordCorrector::Syllables& a, const HotwordCorrector::Syllables& b);

/// Has the queue build the lexicon, so that the first correction does not have to.
void warmUp(SerialQueue& queue);

} // namespace quillo::CommonWordCorrector
