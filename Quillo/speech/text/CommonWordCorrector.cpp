/*
 * Looks at each window of two to four characters that lies between word boundaries and is not
 * protected, and compares its pinyin with that of lexicon words sharing its first character. A
 * window yields a proposal only if its best candidate is clearly more frequent than the next one.
 * The proposals of all windows then compete: they are ranked together and claim their ranges in
 * that order, so that overlapping ones do not both win. All look-ups run on the original text, so
 * one correction cannot set off another.
 */
#include "speech/text/CommonWordCorrector.h"

#include "base/Scheduler.h"
#include "base/Unicode.h"
#include "speech/text/CommonWordLexicon.h"
#include "speech/text/HotwordCorrector.h"
#include "speech/text/WordLists.h"

#include <algorithm>
#include <mutex>
#include <tuple>
#include <unordered_map>

namespace quillo::CommonWordCorrector {
namespace {

using HotwordCorrector::Syllables;

// Window lengths in characters of the transcript, both inclusive.
constexpr int shortestWindow = 2;
constexpr int longestWindow = 4;
constexpr double minimumScore = 0.9;
// The least list count at which a word may replace what was heard.
constexpr int minimumCount = 300;

/// How many times as frequent as the runner-up the best candidate must be.
constexpr double requiredLead = 5;

// One possible replacement of one window. The target is a view into the lexicon's text, so a
// proposal must not outlive that text.
struct Proposal {
    Stretch range;
    Target target;
    double score = 0;
};

/// The reference stays valid, because the cache never drops or changes an entry.
const std::optional<Syllables>& syllables(QStringView word) {
    // Words without a full reading are cached as well, as an empty optional, so that they are not
    // tried again.
    static std::unordered_map<QString, std::optional<Syllables>> syllableCache;
    static std::mutex syllableCacheLock;

    const QString key = word.toString();
    {
        const std::scoped_lock lock(syllableCacheLock);
        if (const auto cached = syllableCache.find(key); cached != syllableCache.end())
            return cached->second;
    }
    // Worked out without the lock, so that a slow reading does not hold up other threads. Two
    // threads may do the same word at once; `try_emplace` then keeps the entry that came first, to
    // which references may already exist.
    auto result = HotwordCorrector::syllablesOf(word);
    const std::scoped_lock lock(syllableCacheLock);
    return syllableCache.try_emplace(key, std::move(result)).first->second;
}

/// Everything that no window may touch: names, protected words and whatever is not Han.
Mask protectionMask(const Transcript& text, const std::vector<bool>& boundaries,
                    const QStringList& protecting) {
    Mask mask = nameMask(text, boundaries);
    for (const QString& word : protecting) {
        for (auto found = text.find(word); found; found = text.find(word, found->end))
            mask.set(*found);
    }
    // With these positions masked, a window that contains a digit, a Latin letter or punctuation
    // is skipped as a whole.
    for (int position = 0; position < text.size(); ++position) {
        if (!isHan(text[position]))
            mask.set({position, position + 1});
    }
    return mask;
}

// The negated fields make an ascending sort put the highest score first, then the longest range,
// then the most frequent word. The start comes last, so that the leftmost wins a tie.
auto rank(const Proposal& proposal) {
    return std::tuple(-proposal.score, -proposal.range.length(), -proposal.target.freq, proposal.range.start);
}

/// The words that sound like the window, the best first.
std::vector<Proposal> candidatesFor(QStringView window, Stretch range, const Lexicon& lexicon) {
    // The index is keyed by first character, which is why a correction keeps the first character
    // of what it replaces. A window that is itself a known word is left alone, however well
    // another word would fit.
    const auto targets = lexicon.index.find(window.front());
    if (targets == lexicon.index.end() || lexicon.words.contains(window) ||
        lexicon.extraWords.contains(window))
        return {};
    const auto heard = HotwordCorrector::syllablesOf(window);
    if (!heard)
        return {};

    std::vector<Proposal> candidates;
    for (const Target& target : *targets) {
        // Lengths must agree before sounds are compared, because similarity pairs the syllables
        // one by one.
        if (target.word.size() != window.size())
            continue;
        // Targets recur from window to window, so their syllables come from the word cache.
        const auto& sounds = syllables(target.word);
        if (const double score = sounds ? similarity(*heard, *sounds) : 0; score >= minimumScore)
            candidates.push_back({range, target, score});
    }
    // Candidates of one window differ in score and frequency only; the stable sort leaves full
    // ties in list order.
    std::ranges::stable_sort(candidates, {}, rank);
    return candidates;
}

// The runner-up is second by rank, so by score before frequency. With a runner-up of 400, the best
// needs at least 2000; a lone candidate needs just the minimum count.
bool hasClearWinner(const std::vector<Proposal>& candidates) {
    return !candidates.empty() && candidates[0].target.freq >= minimumCount &&
           (candidates.size() == 1 || candidates[0].target.freq >= requiredLead * candidates[1].target.freq);
}

std::vector<Proposal> findProposals(const Transcript& text, const QStringList& protecting,
                                    const Lexicon& lexicon) {
    const std::vector<bool> boundaries = HotwordCorrector::wordBoundaries(text);
    const Mask protection = protectionMask(text, boundaries, protecting);
    std::vector<Proposal> proposals;
    for (int start = 0; start < text.size(); ++start) {
        // A text of five characters has the windows 0–2, 0–3 and 0–4 at start 0, but only 3–5 at
        // start 3. `end` may equal the text's size, for which `boundaries` has an entry too.
        for (int end = start + shortestWindow; end <= std::min(start + longestWindow, text.size()); ++end) {
            const Stretch range{start, end};
            if (!boundaries[start] || !boundaries[end] || protection.touches(range))
                continue;
            if (const auto candidates = candidatesFor(text.slice(range), range, lexicon);
                hasClearWinner(candidates))
                proposals.push_back(candidates.front());
        }
    }
    return proposals;
}

} // namespace

QString correct(const QString& text, const QStringList& protecting) {
    const Transcript transcript(text);
    // Leaving here also spares a text that cannot change from loading the lexicon.
    if (transcript.size() < shortestWindow || !transcript.hasHan())
        return text;
    const auto corrections = findCorrections(transcript, protecting, sharedLexicon());
    std::vector<Transcript::Edit> edits;
    edits.reserve(corrections.size());
    for (const Correction& correction : corrections)
        edits.push_back({correction.range, correction.to});
    return transcript.edited(std::move(edits));
}

std::vector<Correction> findCorrections(const Transcript& text, const QStringList& protecting,
                                        const Lexicon& lexicon) {
    std::vector<Proposal> proposals = findProposals(text, protecting, lexicon);
    // Ranking across all windows must come before the claims, since the first claim on a character
    // decides its fate.
    std::ranges::stable_sort(proposals, {}, rank);
    Mask used(text.size());
    std::vector<Correction> corrections;
    for (const auto& [range, target, score] : proposals) {
        if (used.claim(range))
            corrections.push_back({range, text.slice(range).toString(), target.word.toString()});
    }
    // Back from rank order to text order, which callers of this function are promised.
    std::ranges::sort(corrections, {}, [](const Correction& correction) { return correction.range.start; });
    return corrections;
}

Mask nameMask(const Transcript& text, const std::vector<bool>& boundaries) {
    // The list is searched in place, so making this set for each call costs next to nothing.
    const SortedWords names(WordLists::nameList);
    Mask mask(text.size());
    for (int start = 0; start < text.size(); ++start) {
        // A name may span several of the tokenizer's words.
        for (int end = start + 2; boundaries[start] && end <= text.size(); ++end) {
            const QStringView name = text.slice({start, end});
            // If no name begins with this stretch, none begins with a longer one from the same
            // start. This keeps the inner loop about as short as the longest matching name.
            if (!names.containsWordBeginningWith(name))
                break;
            // The stretch grows on after a hit, so that a longer name with the same beginning is
            // masked as well.
            if (boundaries[end] && names.contains(name))
                mask.set({start, end});
        }
    }
    return mask;
}

double similarity(const Syllables& a, const Syllables& b) {
    // This check also keeps `b[position]` in range below.
    if (a.empty() || a.size() != b.size())
        return 0;
    double cost = 0;
    for (std::size_t position = 0; position < a.size(); ++position)
        cost += HotwordCorrector::syllableCost(a[position], b[position]);
    return HotwordCorrector::scoreForCost(cost, a.size());
}

void warmUp(SerialQueue& queue) {
    // Each call is made for its side effect: it fills function-local statics and caches that later
    // corrections share. The results are dropped.
    queue.async([] {
        sharedLexicon();
        const Transcript sample("预热");
        nameMask(sample, HotwordCorrector::wordBoundaries(sample));
        // Reading any word sets up the transliterator behind the syllables, and this one stays in
        // the cache.
        syllables(u"残留");
    });
}

} // namespace quillo::CommonWordCorrector
