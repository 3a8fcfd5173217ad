/*
 * Finds the places in a text that sound like a hotword without comparing every word at every
 * position. Each word is filed under the rough sounds of its first few syllables; a text character
 * looks up its own rough sound and gets the words, with the offset at which it would fit. A
 * stretch must then pass a cheap integer test before its exact cost is worked out. A text is only
 * read, and the index does not change once constructed, so threads can share one.
 */
#include "speech/text/HotwordIndex.h"

#include "base/Unicode.h"

#include <mutex>
#include <span>

namespace quillo::HotwordCorrector {
namespace {

// Two-syllable words have little sound to go by, so they need a higher score than longer ones, and
// aliases of that length the highest.
constexpr double shortTargetThreshold = 0.9;
constexpr double shortAliasThreshold = 1.0;
constexpr double longWordThreshold = 0.85;

/// One character of the text.
struct Heard {
    // Empty for a character that is not Han or has no reading. Its rough sound stays 0, which may
    // happen to be looked up, but `isWorthScoring` refuses a stretch with such a gap.
    std::optional<Syllable> syllable;
    std::size_t roughSound = 0;
};

std::vector<Heard> soundsOf(const Transcript& text) {
    std::vector<Heard> sounds(text.size());
    for (int position = 0; position < text.size(); ++position) {
        if (auto sound = isHan(text[position]) ? syllable(text[position]) : std::nullopt)
            sounds[position] = {sound, roughSound(*sound)};
    }
    return sounds;
}

// Used for the filing, the quick test and the final decision alike, so that all three agree on
// what a word tolerates.
bool admits(const HotwordIndex::Word& word, double cost) {
    return scoreForCost(cost, word.syllables.size()) >= word.threshold;
}

/// The quick test, on numbers alone. It passes a stretch only by the first syllable that the two have in
/// common, so that each is scored once.
bool isWorthScoring(const HotwordIndex::Word& word, std::span<const Heard> stretch, std::size_t anchor) {
    // Syllables whose rough sounds differ cost at least 1, and those that agree may cost 0, so
    // this sum is a lower bound and no real match is lost. If both syllables of a word agree, it
    // is found through anchors 0 and 1; the look-up at anchor 1 is refused because position 0
    // agrees already.
    int leastCost = 0;
    for (std::size_t position = 0; position < stretch.size(); ++position) {
        const bool isAlike = stretch[position].roughSound == word.roughSounds[position];
        if (!stretch[position].syllable || (isAlike && position < anchor))
            return false;
        leastCost += isAlike ? 0 : 1;
    }
    return admits(word, leastCost);
}

// Dereferences every syllable of the stretch, so `isWorthScoring` has to have accepted it first.
double costOf(const HotwordIndex::Word& word, std::span<const Heard> stretch) {
    double cost = 0;
    for (std::size_t position = 0; position < stretch.size(); ++position)
        cost += syllableCost(*stretch[position].syllable, word.syllables[position]);
    return cost;
}

} // namespace

std::shared_ptr<const HotwordIndex> HotwordIndex::forLines(const QStringList& lines) {
    static std::shared_ptr<const HotwordIndex> latest;
    static std::mutex latestLock;
    {
        // The lock is released before the index is built. Threads that miss together each build
        // their own, and the last one stored stays; the others live on as long as their callers
        // hold them.
        const std::scoped_lock lock(latestLock);
        if (latest && latest->lines_ == lines)
            return latest;
    }
    const auto index = std::make_shared<const HotwordIndex>(lines);
    const std::scoped_lock lock(latestLock);
    return latest = index;
}

HotwordIndex::HotwordIndex(const QStringList& lines) : lines_(lines), entries_(parseEntries(lines)) {
    // `order` is the entry's position in `entries_`, through which a match finds its target and
    // blacklist again. The views in `targets_` point into `entries_`, which is const and so keeps
    // its strings in place.
    for (int order = 0; order < std::ssize(entries_); ++order) {
        const Entry& entry = entries_[order];
        targets_.insert(entry.target);
        add(entry.target, order);
        for (const QString& alias : entry.aliases)
            add(alias, order);
    }
}

void HotwordIndex::add(const QString& text, int order) {
    // A word with an unreadable character cannot be matched by sound and is left out of `words_`,
    // but its entry remains.
    auto syllables = syllablesOf(text);
    if (!syllables)
        return;
    const bool isAlias = text != entries_[order].target;
    const double shortThreshold = isAlias ? shortAliasThreshold : shortTargetThreshold;
    const double threshold = syllables->size() == 2 ? shortThreshold : longWordThreshold;
    Word word{text, order, isAlias, threshold, std::move(*syllables), {}};
    for (const Syllable& sound : word.syllables)
        word.roughSounds.push_back(roughSound(sound));

    // A stretch that differs roughly in each of its first n syllables costs at least n. So a match shares one
    // of the word's first few rough sounds, and the word is filed under just those.
    for (int position = 0; admits(word, position); ++position)
        anchorsByRoughSound_[word.roughSounds[position]].push_back(
            {static_cast<int>(words_.size()), position});
    // Has to follow the filing above, which uses the size before this push as the word's index.
    words_.push_back(std::move(word));
}

std::vector<HotwordIndex::Match> HotwordIndex::matches(const Transcript& text) const {
    const std::vector<Heard> sounds = soundsOf(text);
    const std::vector<bool> boundaries = wordBoundaries(text);
    std::vector<Match> result;
    for (int position = 0; position < text.size(); ++position) {
        const auto anchors = anchorsByRoughSound_.find(sounds[position].roughSound);
        if (anchors == anchorsByRoughSound_.end())
            continue;
        for (const Anchor anchor : anchors->second) {
            const Word& word = words_[anchor.word];
            // The character at `position` plays the word's syllable `anchor.position`. For a
            // three-syllable word anchored at 1 and a character at 4, the stretch is 3–6.
            const int start = position - anchor.position;
            const int end = start + static_cast<int>(word.syllables.size());
            // The range checks come first because they guard the look-ups in `boundaries`.
            if (start < 0 || end > text.size() || !boundaries[start] || !boundaries[end])
                continue;
            const auto stretch = std::span(sounds).subspan(start, end - start);
            if (!isWorthScoring(word, stretch, anchor.position))
                continue;
            // The match keeps a pointer into `words_`, valid for as long as this index lives.
            if (const double cost = costOf(word, stretch); admits(word, cost))
                result.push_back({{start, end}, &word, scoreForCost(cost, stretch.size())});
        }
    }
    return result;
}

} // namespace quillo::HotwordCorrector
