/*
 * Turns the capture's blocks into the samples of a recording. A block is resampled and then goes,
 * depending on capturing_, either into the pre-roll ring or into samples_, from which a partial or
 * finished recording is read. Blocks arrive on the capture's queue while readers may be elsewhere,
 * so lock_ guards the samples, the ring and the delivery state. The helpers that append, note a
 * level or touch the ring take no lock themselves and count on their caller to hold it.
 */
#include "dictation/audio/AudioRecorder.h"

#include "dictation/audio/Resampler.h"

#include <algorithm>
#include <cmath>

namespace quillo {
namespace {

constexpr std::size_t reservedSamples = 10 * speechSampleRate;
constexpr std::size_t mostSamples = 180 * speechSampleRate;

/// After a longer gap the ring no longer holds the moments before the press.
constexpr auto preRollFreshness = 300ms;
constexpr auto levelInterval = 50ms;
constexpr double sampleRateTolerance = 0.5;

float peakOf(SampleSpan samples) {
    float peak = 0;
    for (const float sample : samples)
        peak = std::max(peak, std::abs(sample));
    return peak;
}

} // namespace

void AudioRecorder::beginCapturing(PreRoll preRoll) {
    const TimePoint now = scheduler_.now();
    const std::scoped_lock lock(lock_);
    // Must be worked out before lastBufferAt_ is set to the present below. A last block 200 ms ago
    // lets the ring be used, one 300 ms ago does not.
    const bool prepends = preRoll == PreRoll::prepend && now - lastBufferAt_ < preRollFreshness;
    samples_ = prepends ? preRollSamples() : Samples();
    samples_.reserve(reservedSamples);
    clearPreRoll();
    capturing_ = true;
    receivedAudio_ = false;
    sawSignal_ = false;
    // Counts the gap from the press, so that the watchdog does not hold earlier silence against
    // this recording.
    lastBufferAt_ = now;
    lastLevelAt_ = {};
    pendingLevelPeak_ = 0;
}

Samples AudioRecorder::endCapturing() {
    const std::scoped_lock lock(lock_);
    capturing_ = false;
    return std::exchange(samples_, {});
}

Samples AudioRecorder::samplesSince(std::ptrdiff_t index) const {
    const std::scoped_lock lock(lock_);
    // The clamp makes out-of-range indexes harmless: with 100 samples, -5 gives all of them and
    // 120 gives none.
    return {samples_.begin() + std::clamp<std::ptrdiff_t>(index, 0, std::ssize(samples_)), samples_.end()};
}

Samples AudioRecorder::lastSamples(std::size_t count) const {
    const std::scoped_lock lock(lock_);
    const SampleSpan last = SampleSpan(samples_).last(std::min(count, samples_.size()));
    return {last.begin(), last.end()};
}

AudioRecorder::Delivery AudioRecorder::delivery() const {
    const std::scoped_lock lock(lock_);
    return {scheduler_.now() - lastBufferAt_, receivedAudio_, sawSignal_};
}

/// Runs on the capture's queue. A block that cannot be converted is dropped; the watchdog sees to the rest.
void AudioRecorder::handleFrames(SampleSpan block, double sampleRate) {
    if (block.empty())
        return;
    if (!converter_ || std::abs(converterSourceRate_ - sampleRate) > sampleRateTolerance) {
        converter_ = Resampler::create(sampleRate);
        converterSourceRate_ = sampleRate;
    }
    // Leaving here or after a failed conversion keeps lastBufferAt_ as it was, so unusable blocks
    // count as a gap. The next block tries to create the converter again.
    if (!converter_)
        return;
    const auto converted = converter_->process(block);
    if (!converted)
        return;
    const float peak = peakOf(*converted);

    const TimePoint now = scheduler_.now();
    std::unique_lock lock(lock_);
    lastBufferAt_ = now;
    if (!capturing_) {
        writePreRoll(*converted);
        return;
    }
    append(*converted);
    const auto level = noteLevel(peak, now);
    lock.unlock();
    if (level)
        publishLevel(*level);
}

void AudioRecorder::append(SampleSpan converted) {
    // The subtraction is unsigned, so samples_ must never exceed mostSamples. With room for 100
    // more, a block of 480 keeps its first 100; a full recording keeps none but still counts as
    // receiving audio.
    const SampleSpan kept = converted.first(std::min(converted.size(), mostSamples - samples_.size()));
    samples_.insert(samples_.end(), kept.begin(), kept.end());
    receivedAudio_ = true;
}

/// The level to publish, when one is due.
std::optional<float> AudioRecorder::noteLevel(float peak, TimePoint now) {
    if (peak > 0)
        sawSignal_ = true;
    // Carries the loudest peak over the blocks between two levels. After a level at 0 ms, peaks of
    // 0.2 at 20 ms, 0.6 at 40 ms and 0.1 at 60 ms publish 0.6.
    pendingLevelPeak_ = std::max(pendingLevelPeak_, peak);
    if (now - lastLevelAt_ < levelInterval)
        return std::nullopt;
    lastLevelAt_ = now;
    return std::exchange(pendingLevelPeak_, 0);
}

void AudioRecorder::publishLevel(float level) {
    scheduler_.post(lifetime_.guard([this, level] {
        if (onLevel)
            onLevel(level);
    }));
}

void AudioRecorder::writePreRoll(SampleSpan converted) {
    for (const float sample : converted) {
        ring_[ringIndex_] = sample;
        if (++ringIndex_ == ring_.size()) {
            ringIndex_ = 0;
            ringFilled_ = true;
        }
    }
}

Samples AudioRecorder::preRollSamples() const {
    // In a filled ring the next slot to be written holds the oldest sample. With 8 slots and 11
    // writes the index is 3, so slots 3 to 7 come first, then 0 to 2. After 5 writes the first
    // range is empty and slots 0 to 4 follow.
    const auto* const oldest = ring_.begin() + ringIndex_;
    Samples samples(oldest, ringFilled_ ? ring_.end() : oldest);
    samples.insert(samples.end(), ring_.begin(), oldest);
    return samples;
}

void AudioRecorder::clearPreRoll() {
    ringIndex_ = 0;
    ringFilled_ = false;
}

} // namespace quillo
