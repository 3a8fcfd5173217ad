/*
 * Takes the sound matches that the index finds in a text, throws out those that should not be
 * acted on, and lets the rest compete for their stretches. Filtering runs in two passes: first
 * what reads as intended or is vetoed, then aliases that collide with a target. The survivors are
 * ranked, and each claims its stretch in turn, so that the accepted edits do not overlap.
 */
#include "speech/text/HotwordCorrector.h"

#include "speech/text/CommonWordLexicon.h"
#include "speech/text/HotwordIndex.h"

#include <algorithm>
#include <tuple>

namespace quillo::HotwordCorrector {
namespace {

using Candidate = HotwordIndex::Match;

/// How many characters on each side of a stretch a blacklist word may stand in.
constexpr int blacklistReach = 5;

// Marks each place where a target is already written correctly. The search resumes one character
// after the last start, so overlapping finds count: 哈哈 in 哈哈哈 marks all three characters.
Mask exactTargets(const Transcript& text, const HotwordIndex& index) {
    Mask mask(text.size());
    for (const Entry& entry : index.entries()) {
        for (auto found = text.find(entry.target); found; found = text.find(entry.target, found->start + 1))
            mask.set(*found);
    }
    return mask;
}

bool isVetoed(const Transcript& text, Stretch stretch, const QStringList& blacklist) {
    if (blacklist.isEmpty())
        return false;
    // Clamped to the text: for the stretch 2–4 in a text of 20 characters this is 0–9. The stretch
    // itself is part of the context, so a veto word may overlap it, but the word must lie wholly
    // inside.
    const Stretch around{std::max(0, stretch.start - blacklistReach),
                         std::min(text.size(), stretch.end + blacklistReach)};
    // Both sides are lowered, so that veto words match in either case.
    const QString context = text.slice(around).toString().toLower();
    return std::ranges::any_of(blacklist,
                               [&](const QString& word) { return context.contains(word.toLower()); });
}

/// A hotword or a common word is taken to be meant, unless the user has listed that very word as an alias.
bool readsAsIntended(QStringView written, const HotwordIndex::Word& word, const HotwordIndex& index) {
    // A match by sound alone is not enough here; the written characters must equal the alias.
    // Being a target of any entry still protects the text, even where it is also listed as an
    // alias.
    const bool isListedAlias = word.isAlias && written == word.text;
    return index.isTarget(written) ||
           (!isListedAlias && CommonWordCorrector::commonWords().contains(written));
}

std::vector<Candidate> findCandidates(const Transcript& text, const HotwordIndex& index) {
    std::vector<Candidate> candidates = index.matches(text);
    // This pass must come first: a target match that is vetoed or reads as intended is gone before
    // `covered` is built, so it cannot block an alias by its sound.
    std::erase_if(candidates, [&](const Candidate& candidate) {
        return readsAsIntended(text.slice(candidate.stretch), *candidate.word, index) ||
               isVetoed(text, candidate.stretch, index.entries()[candidate.word->order].blacklist);
    });

    // An alias gives way to every target, written or only heard, even to one that goes on to lose.
    Mask covered = exactTargets(text, index);
    for (const Candidate& candidate : candidates) {
        if (!candidate.word->isAlias)
            covered.set(candidate.stretch);
    }
    std::erase_if(candidates, [&](const Candidate& candidate) {
        return candidate.word->isAlias && covered.touches(candidate.stretch);
    });
    return candidates;
}

// Sorted ascending, so the negated score and length put the best and longest first. Between
// equals, the hotword listed earlier wins, then the leftmost stretch.
auto rank(const Candidate& candidate) {
    return std::tuple(-candidate.score, -candidate.stretch.length(), candidate.word->order,
                      candidate.stretch.start);
}

} // namespace

QString correct(const QString& text, const QStringList& lines) {
    const Transcript transcript(text);
    if (!transcript.hasHan())
        return text;
    // Keep this pointer until the edits are built: the candidates point to words inside the index,
    // and another thread may replace the shared one meanwhile.
    const auto index = HotwordIndex::forLines(lines);
    if (index->entries().empty())
        return text;

    std::vector<Candidate> candidates = findCandidates(transcript, *index);
    std::ranges::sort(candidates, {}, rank);
    Mask used(transcript.size());
    std::vector<Transcript::Edit> chosen;
    for (const Candidate& candidate : candidates) {
        // Whether target or alias was heard, what gets written is the target of its entry.
        if (used.claim(candidate.stretch))
            chosen.push_back({candidate.stretch, index->entries()[candidate.word->order].target});
    }
    return transcript.edited(std::move(chosen));
}

} // namespace quillo::HotwordCorrector
