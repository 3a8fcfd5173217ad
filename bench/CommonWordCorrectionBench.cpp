// How well the common-word correction mends the slips it is for, and how seldom it harms clean prose,
// on the built-in lists and ICU.
#include "Floor.h"
#include "base/Unicode.h"
#include "speech/text/CommonWordCorrector.h"
#include "speech/text/CommonWordLexicon.h"
#include "speech/text/HotwordCorrector.h"
#include "speech/text/WordLists.h"
#include "support/ProjectPaths.h"

#include <QFile>
#include <QHash>

#include <algorithm>
#include <cmath>
#include <map>
#include <random>

namespace quillo::bench {
namespace {

using CommonWordCorrector::Correction;
using HotwordCorrector::Syllable;

constexpr int slipsWanted = 2000;
constexpr qsizetype longestSentence = 200;

/// A frequent word with one of its characters after the first swapped for one that sounds (almost) the same.
struct Slip {
    QString sentence; ///< With the slip.
    Stretch range;
    QString meant;
};

QStringList linesOf(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("Cannot read %s", qPrintable(path));
    return QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

/// Modern prose without slips: the fortunes and manual pages that the build collected from Debian's packages.
const QStringList& prose() {
    static const QStringList paragraphs = linesOf(test::buildPath("bench/prose.txt"));
    return paragraphs;
}

/// Every word that jieba knows, however rare, with its count: a slip must be none of them.
const QHash<QString, double>& dictionary() {
    static const QHash<QString, double> counts = [] {
        QHash<QString, double> result;
        for (const QString& line : linesOf(QUILLO_DICTIONARY))
            result.insert(line.section(u' ', 0, 0), line.section(u' ', 1, 1).toDouble());
        return result;
    }();
    return counts;
}

int hanCount(const QString& text) {
    return static_cast<int>(std::ranges::count_if(text, [](const QChar& unit) { return isHan({&unit, 1}); }));
}

/// The sentences of the prose, each up to its full stop, question or exclamation mark or semicolon.
QStringList sentences() {
    QStringList result;
    for (const QString& paragraph : prose()) {
        qsizetype start = 0;
        for (qsizetype end = 0; end < paragraph.size(); ++end) {
            if (QStringView(u"。！？；").contains(paragraph[end]) || end + 1 == paragraph.size()) {
                if (const QString sentence = paragraph.mid(start, end + 1 - start).trimmed();
                    hanCount(sentence) >= 4 && sentence.size() <= longestSentence)
                    result.append(sentence);
                start = end + 1;
            }
        }
    }
    return result;
}

/// The characters of the frequency list, grouped by the characters that they may be misheard as.
class SoundAlikes {
public:
    SoundAlikes() {
        std::map<QString, Syllable> characters;
        for (const QStringView line : QStringView(WordLists::frequencyList).split(u'\n')) {
            for (const QChar character : line.first(line.indexOf(u' ')))
                if (const auto heard = HotwordCorrector::syllable(QString(character)))
                    characters.try_emplace(QString(character), *heard);
        }
        characters_.assign(characters.begin(), characters.end());
    }

    /// Those whose sound differs from the character's by at most a half cost (one tone or one confusable
    /// sound), in a random order that puts the characters that are written more often first more often, as a
    /// recogniser would.
    QStringList of(const QString& character, std::mt19937& random) const {
        std::vector<std::pair<double, QString>> drawn;
        const auto heard = HotwordCorrector::syllable(character);
        std::uniform_real_distribution<double> uniform;
        for (const auto& [other, sound] : characters_) {
            if (heard && other != character && HotwordCorrector::syllableCost(*heard, sound) <= 0.5)
                drawn.emplace_back(std::pow(uniform(random), 1 / (1 + dictionary().value(other))), other);
        }
        std::ranges::sort(drawn, std::greater());
        QStringList result;
        for (const auto& [key, other] : drawn)
            result.append(other);
        return result;
    }

private:
    std::vector<std::pair<QString, Syllable>> characters_;
};

/// Slips that the correction means to mend: on the frequency list alone, it takes the meant word as the clear
/// winner. The same every run.
const std::vector<Slip>& slips() {
    static const std::vector<Slip> made = [] {
        const auto frequentOnly = CommonWordCorrector::loadLexicon(WordLists::frequencyList, u"");
        const SoundAlikes soundAlikes;
        std::mt19937 random(1);
        std::vector<Slip> result;
        QStringList shuffled = sentences();
        std::ranges::shuffle(shuffled, random);
        for (const QString& sentence : shuffled) {
            const Transcript text(sentence);
            const std::vector<bool> boundaries = HotwordCorrector::wordBoundaries(text);
            std::vector<Stretch> words;
            for (int start = 0; start < text.size(); ++start) {
                for (int end = start + 2; end <= std::min(start + 4, text.size()); ++end) {
                    if (boundaries[start] && boundaries[end] &&
                        frequentOnly.words.contains(text.slice({start, end})))
                        words.push_back({start, end});
                }
            }
            if (words.empty())
                continue;
            const Stretch range = words[random() % words.size()];
            const int swapped = range.start + 1 + static_cast<int>(random() % (range.length() - 1));
            for (const QString& alike : soundAlikes.of(text[swapped].toString(), random)) {
                const Transcript slipped(text.edited({{{swapped, swapped + 1}, alike}}));
                const QString slip = slipped.slice(range).toString();
                const Correction mended{range, slip, text.slice(range).toString()};
                const auto corrections = CommonWordCorrector::findCorrections(slipped, {}, frequentOnly);
                if (dictionary().contains(slip) ||
                    std::ranges::find(corrections, mended) == corrections.end())
                    continue;
                result.push_back({slipped.text(), range, mended.to});
                break;
            }
            if (result.size() == slipsWanted)
                break;
        }
        return result;
    }();
    return made;
}

/// The share of slips that the built-in lists mend, of every other one from the first or the second.
double mendedShare(benchmark::State& state, std::size_t half) {
    int mended = 0;
    int tried = 0;
    for (std::size_t index = half; index < slips().size(); index += 2) {
        const Slip& slip = slips()[index];
        const Transcript corrected(CommonWordCorrector::correct(slip.sentence, {}));
        mended += corrected.slice(slip.range) == slip.meant;
        ++tried;
    }
    state.counters["slips"] = tried;
    return 100.0 * mended / std::max(tried, 1);
}

void CommonWordSlipsMendedTuning(benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state)
        state.counters["mended_percent"] = mendedShare(state, 0);
    setFloor(state, "none: the half that the lists were tuned on");
}
BENCHMARK(CommonWordSlipsMendedTuning)->Iterations(1)->Unit(benchmark::kSecond);

void CommonWordSlipsMendedHeldOut(benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state) {
        state.counters["mended_percent"] = mendedShare(state, 1);
        if (slips().size() < slipsWanted)
            state.SkipWithError("too few slips");
    }
    setFloor(state, "at least 80 % of at least 1,000 slips");
}
BENCHMARK(CommonWordSlipsMendedHeldOut)->Iterations(1)->Unit(benchmark::kSecond);

/// Every change in prose that holds no slips is a wrong one.
void CommonWordWrongChangesInProse(benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state) {
        qint64 characters = 0;
        qint64 changes = 0;
        for (const QString& paragraph : prose()) {
            characters += hanCount(paragraph);
            changes +=
                static_cast<qint64>(CommonWordCorrector::findCorrections(Transcript(paragraph), {},
                                                                         CommonWordCorrector::sharedLexicon())
                                        .size());
        }
        state.counters["han_characters"] = static_cast<double>(characters);
        state.counters["per_1000"] = 1000.0 * static_cast<double>(changes) / static_cast<double>(characters);
    }
    setFloor(state, "at most 1 wrong change per 1,000 Han characters");
}
BENCHMARK(CommonWordWrongChangesInProse)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace quillo::bench
