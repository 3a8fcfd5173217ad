/*
 * Splits a long recording into segments, has them recognised while recording goes on, and joins
 * the results in order. feed and finish hand segments to enqueue, which reserves a slot, and store
 * fills that slot when the result arrives. Once finish has been called and every slot is full,
 * complete punctuates the joined text and reports it. The generation number separates results of
 * the current recording from those that arrive after a reset.
 */
#include "speech/LongDictation.h"

#include "base/Unicode.h"
#include "speech/SpeechEnergy.h"

#include <algorithm>

namespace quillo {
namespace {

constexpr std::size_t cutOncePending = 20 * speechSampleRate;
constexpr std::size_t shortestSegment = 16 * speechSampleRate;
constexpr std::size_t longestSegment = 30 * speechSampleRate;

/// Without a pause, the cut falls within this much before the limit.
constexpr std::size_t forcedCutRange = 4 * speechSampleRate;

} // namespace

// Below 20 s nothing happens. At 22 s a pause is sought between 16 s and 22 s, and without one the
// call waits for more audio. From 30 s on a cut is forced at the quietest place between 26 s and
// 30 s.
void LongDictation::feed(SampleSpan pending) {
    if (pending.size() < cutOncePending)
        return;
    const std::size_t limit = std::min(pending.size(), longestSegment);
    auto cut = findQuietCut(pending, shortestSegment, limit);
    if (!cut) {
        if (pending.size() < longestSegment)
            return;
        cut = findQuietestWindow(pending, limit - forcedCutRange, limit);
    }
    enqueue(pending.first(*cut));
    // The next call must pass samples from this new start, or the audio just cut would be
    // recognised twice.
    segmentStart_ += *cut;
}

void LongDictation::finish(SampleSpan tail, Completion completion) {
    // With nothing cut so far, the tail is the whole recording and needs no joining or second
    // punctuation.
    if (segments_.empty()) {
        engine_.transcribe({tail.begin(), tail.end()}, std::move(completion));
        return;
    }
    // Must be set before enqueue: a silent tail is stored at once and may complete inside that
    // call.
    finish_ = std::move(completion);
    enqueue(tail);
}

void LongDictation::reset() {
    // Makes late results fail the generation check; their indexes would otherwise point into the
    // next recording's segments.
    ++generation_;
    segmentStart_ = 0;
    segments_.clear();
    firstError_.reset();
    finish_ = nullptr;
}

QString LongDictation::committedText() const {
    return leadingText(&SpeechEngine::Segment::punctuated);
}

void LongDictation::enqueue(SampleSpan segment) {
    const std::size_t index = segments_.size();
    // The empty slot holds the segment's place, so results may arrive in any order.
    segments_.emplace_back();
    if (!hasSpeech(segment)) {
        // Silence counts as recognised with empty text and does not go to the engine.
        store(index, SpeechEngine::Segment{});
        return;
    }
    auto onRecognised = [this, index, generation = generation_](const auto& result) {
        if (generation == generation_)
            store(index, result);
    };
    engine_.transcribeSegment({segment.begin(), segment.end()}, lifetime_.guard(onRecognised));
}

QString LongDictation::joinTexts(const QStringList& pieces) {
    QString joined;
    for (const QString& untrimmed : pieces) {
        const QString piece = untrimmed.trimmed();
        if (piece.isEmpty())
            continue;
        // "Hello" and "world" become "Hello world", while "你好" and "world" are joined without a
        // space.
        if (!joined.isEmpty() && isAsciiAlphanumeric(joined.back()) && isAsciiAlphanumeric(piece.front()))
            joined += u' ';
        joined += piece;
    }
    return joined;
}

void LongDictation::store(std::size_t index, const SpeechResult<SpeechEngine::Segment>& result) {
    // A failed segment becomes an empty one, so it cannot hold up completion or hide the text
    // after it.
    segments_[index] = result.value_or(SpeechEngine::Segment{});
    if (!result && !firstError_)
        firstError_ = result.error();
    // The exchange empties finish_ before the call, so the completion runs once.
    if (finish_ && std::ranges::all_of(segments_, [](const auto& segment) { return segment.has_value(); }))
        complete(std::exchange(finish_, nullptr));
}

void LongDictation::complete(const Completion& completion) {
    const QString fallback = committedText();
    if (fallback.isEmpty()) {
        // No text and no error is a success with an empty string.
        completion(firstError_ ? SpeechResult<QString>(failure(*firstError_)) : QString());
        return;
    }
    // Once more over the whole text, so that the model sees both sides of every cut.
    auto onPunctuated = [this, completion, fallback, generation = generation_](const auto& text) {
        // If punctuating the whole fails, the text punctuated segment by segment is used.
        if (generation == generation_)
            completion(text.value_or(fallback));
    };
    engine_.punctuate(leadingText(&SpeechEngine::Segment::plain), lifetime_.guard(onPunctuated));
}

// Stops at the first open slot so that no words are skipped: with segments 0 and 2 done and 1
// pending, it returns segment 0 alone.
QString LongDictation::leadingText(QString SpeechEngine::Segment::*form) const {
    QStringList texts;
    for (const auto& segment : segments_) {
        if (!segment)
            break;
        texts.append(*segment.*form);
    }
    return joinTexts(texts);
}

} // namespace quillo
