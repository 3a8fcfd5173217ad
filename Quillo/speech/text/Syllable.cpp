/*
 * Gives Han characters a reading and measures how far two readings are apart. ICU turns a
 * character into pinyin, which is split into initial, final and tone and cached by character. Two
 * measures are built on that form: an exact cost that adds up the differences, and a rough sound,
 * a hash that ignores tone and treats confusable sounds as one. The two depend on the same table
 * of pairs, so that different rough sounds imply a cost of at least 1, which the hotword index
 * relies on.
 */
#include "speech/text/Syllable.h"

#include "base/IcuString.h"
#include "base/Unicode.h"

#include <QHash>
#include <unicode/translit.h>
#include <unicode/uchar.h>

#include <algorithm>
#include <array>
#include <memory>
#include <mutex>

namespace quillo::HotwordCorrector {
namespace {

using namespace std::string_view_literals;

/// The two-letter initials come first, so that they win over z, c and s.
constexpr std::array initials{"zh"sv, "ch"sv, "sh"sv, "b"sv, "p"sv, "m"sv, "f"sv, "d"sv,
                              "t"sv,  "n"sv,  "l"sv,  "g"sv, "k"sv, "h"sv, "j"sv, "q"sv,
                              "x"sv,  "r"sv,  "z"sv,  "c"sv, "s"sv, "y"sv, "w"sv};

using SoundPair = std::pair<std::string_view, std::string_view>;

/// A sound in two pairs comes first in both, so that the first sound names a whole family.
constexpr std::array<SoundPair, 11> confusablePairs{{
    {"z", "zh"},
    {"c", "ch"},
    {"s", "sh"},
    {"l", "n"},
    {"f", "h"},
    {"l", "r"},
    {"an", "ang"},
    {"en", "eng"},
    {"in", "ing"},
    {"ian", "iang"},
    {"uan", "uang"},
}};

/// Macron, acute, caron and grave: the first to the fourth tone.
constexpr std::u32string_view toneMarks = U"\u0304\u0301\u030C\u0300";
constexpr char32_t diaeresis = U'\u0308';

std::unique_ptr<icu::Transliterator> makeTransliterator() {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Transliterator> made(
        icu::Transliterator::createInstance("Han-Latin", UTRANS_FORWARD, status));
    // Nothing here can work without readings, so a failure ends the process instead of being
    // passed on.
    if (U_FAILURE(status))
        qFatal("ICU has no pinyin: %s", u_errorName(status));
    return made;
}

QString pinyin(QStringView character) {
    static const auto transliterator = makeTransliterator();
    static std::mutex transliteratorLock;

    icu::UnicodeString text = icuView(character);
    // One transliterator serves all threads, and the lock lets them use it one at a time.
    const std::scoped_lock lock(transliteratorLock);
    transliterator->transliterate(text);
    return fromIcu(text);
}

std::optional<Syllable> parseReading(const QString& reading) {
    // Stands unless a tone mark is found, and so means the neutral tone.
    int tone = 5;
    std::string letters;
    // Decomposing splits each accented letter into a plain letter followed by its marks. So lǜ
    // arrives as l, u, diaeresis, grave: the diaeresis turns the u into v, the grave sets tone 4,
    // and the result is lv. A letter outside a to z, such as a Han character that was left as it
    // was, means that there is no reading; other signs are skipped.
    for (const char32_t scalar : reading.normalized(QString::NormalizationForm_D).toLower().toUcs4()) {
        if (const auto mark = toneMarks.find(scalar); mark != std::u32string_view::npos)
            tone = static_cast<int>(mark) + 1;
        else if (scalar == diaeresis)
            letters = letters.substr(0, letters.size() - 1) + 'v';
        else if (scalar >= U'a' && scalar <= U'z')
            letters += static_cast<char>(scalar);
        else if (u_isUAlphabetic(static_cast<UChar32>(scalar)))
            return std::nullopt;
    }
    if (letters.empty())
        return std::nullopt;
    // The initial must be shorter than the whole, so that a final remains: a bare n becomes a
    // final with no initial. The first hit counts, which makes zhang into zh and ang.
    const auto* initial = std::ranges::find_if(initials, [&](std::string_view candidate) {
        return letters.size() > candidate.size() && letters.starts_with(candidate);
    });
    const std::size_t split = initial != initials.end() ? initial->size() : 0;
    return Syllable{letters.substr(0, split), letters.substr(split), tone};
}

// Costs 0 for equal sounds, 0.5 for a listed pair in either order and 1 otherwise. Being
// confusable does not carry over: n and r each pair with l, yet cost 1 against each other.
double soundCost(std::string_view a, std::string_view b) {
    if (a == b)
        return 0;
    const bool areConfusable = std::ranges::any_of(confusablePairs, [&](const SoundPair& pair) {
        return pair == SoundPair(a, b) || pair == SoundPair(b, a);
    });
    return areConfusable ? 0.5 : 1;
}

// Replaces a sound that stands second in a pair by the first, so that n, r and l all hash as l. A
// single step is enough because no first sound is also the second of another pair.
std::size_t familyHash(std::string_view sound) {
    const auto* pair = std::ranges::find(confusablePairs, sound, &SoundPair::second);
    return std::hash<std::string_view>()(pair != confusablePairs.end() ? pair->first : sound);
}

} // namespace

std::optional<Syllable> syllable(QStringView character) {
    static QHash<QString, Syllable> syllableCache;
    static std::mutex syllableCacheLock;

    const QString key = character.toString();
    {
        const std::scoped_lock lock(syllableCacheLock);
        if (const auto cached = syllableCache.constFind(key); cached != syllableCache.cend())
            return *cached;
    }
    // Done without the cache lock, since transliteration takes a lock of its own and is slow.
    // Failures are not cached, so a character without a reading is tried again each time.
    auto result = parseReading(pinyin(character));
    if (result) {
        const std::scoped_lock lock(syllableCacheLock);
        syllableCache.insert(key, *result);
    }
    return result;
}

std::optional<Syllables> syllablesOf(QStringView word) {
    Syllables result;
    for (const QStringView character : characters(word)) {
        auto sound = syllable(character);
        // One unreadable character spoils the word, because a gap would shift the syllables that
        // are compared by position.
        if (!sound)
            return std::nullopt;
        result.push_back(std::move(*sound));
    }
    return result;
}

double syllableCost(const Syllable& a, const Syllable& b) {
    // zhāng against zàn costs 0.5 for the initial, 0.5 for the final and 0.5 for the tone, 1.5 in
    // all. The most that two syllables can cost is 2.5.
    return soundCost(a.initial, b.initial) + soundCost(a.final, b.final) + (a.tone == b.tone ? 0 : 0.5);
}

std::size_t roughSound(const Syllable& syllable) {
    // The tone is left out, so zhāng and zàn have the same rough sound. A chance collision of
    // hashes does no harm, as it merely lets a stretch through to exact scoring.
    return qHashMulti(0, familyHash(syllable.initial), familyHash(syllable.final));
}

} // namespace quillo::HotwordCorrector
