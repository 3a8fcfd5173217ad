/*
 * Measures loudness over short windows and decides from it whether audio holds speech. frameLevels
 * gives a level per frame, noiseFloor derives the background from those levels, and isLoud weighs
 * one level against it. hasSpeech and tailHasSpeech count the loud frames; hasSpeech first turns
 * away a buffer whose peak is too low.
 */
#include "speech/SpeechEnergy.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

namespace quillo {
namespace {

constexpr float neverLoudLevel = 0.004F;
constexpr float alwaysLoudLevel = 0.006F;
constexpr float loudOverFloor = 2.5F;

constexpr std::size_t peakWindowLength = 480;
constexpr std::size_t peakWindowStep = 160;
constexpr float silenceDBFS = -120;
constexpr float quietestSpeechDBFS = -50;
constexpr int fewestSpeechFrames = 6;

/// Adds up in several lanes, which the processor works on at once: this runs on the main thread.
template <std::size_t length, typename Term>
float meanOf(std::span<const float, length> window, Term term) {
    constexpr std::size_t laneCount = 16;
    // The loop reads whole rows of 16, so a length that 16 does not divide would run past the
    // window.
    static_assert(length % laneCount == 0);
    std::array<float, laneCount> lanes{};
    for (std::size_t start = 0; start < length; start += laneCount) {
        for (std::size_t lane = 0; lane < laneCount; ++lane)
            lanes[lane] += term(window[start + lane]);
    }
    return std::accumulate(lanes.begin(), lanes.end(), 0.0F) / length;
}

template <std::size_t length>
float levelOf(std::span<const float, length> window) {
    const float mean = meanOf(window, [](float sample) { return sample; });
    return std::sqrt(meanOf(window, [mean](float sample) { return (sample - mean) * (sample - mean); }));
}

std::ptrdiff_t countLoud(const std::vector<float>& levels, float floor) {
    return std::ranges::count_if(levels, [floor](float level) { return isLoud(level, floor); });
}

} // namespace

std::vector<float> frameLevels(SampleSpan samples) {
    std::vector<float> levels(samples.size() / frameLength);
    for (std::size_t frame = 0; frame < levels.size(); ++frame)
        levels[frame] = levelOf(samples.subspan(frame * frameLength).first<frameLength>());
    return levels;
}

float noiseFloor(std::vector<float> levels) {
    if (levels.empty())
        return 0;
    // nth_element reorders the levels, so it works on the by-value copy. With 50 levels the index
    // is 5, the sixth lowest; with fewer than ten it is 0, the lowest.
    const auto percentile = levels.begin() + std::ssize(levels) / 10;
    std::ranges::nth_element(levels, percentile);
    return *percentile;
}

bool isLoud(float level, float floor) {
    // Amounts to a threshold of 2.5 times the floor, held between 0.004 and 0.006: a floor of
    // 0.001 gives 0.004, 0.002 gives 0.005 and 0.01 gives 0.006.
    return level > neverLoudLevel && (level > loudOverFloor * floor || level > alwaysLoudLevel);
}

float peakLevelDBFS(SampleSpan samples) {
    float peak = 0;
    for (std::size_t start = 0; start + peakWindowLength <= samples.size(); start += peakWindowStep)
        peak = std::max(peak, levelOf(samples.subspan(start).first<peakWindowLength>()));
    // The logarithm of 0 is minus infinity, hence the fixed value for silence.
    return peak > 0 ? 20 * std::log10(peak) : silenceDBFS;
}

bool hasSpeech(SampleSpan samples) {
    if (peakLevelDBFS(samples) < quietestSpeechDBFS)
        return false;
    const auto levels = frameLevels(samples);
    // The loud frames need not be adjacent.
    return countLoud(levels, noiseFloor(levels)) >= fewestSpeechFrames;
}

bool tailHasSpeech(SampleSpan samples, double seconds, double sampleRate) {
    const double length = std::trunc(seconds * sampleRate);
    // Compared as doubles, so that a length beyond the buffer never reaches the cast.
    if (length > static_cast<double>(samples.size()) || length < frameLength)
        return false;
    const auto tail = samples.last(static_cast<std::size_t>(length));
    // The floor comes from the whole buffer, because a tail full of speech would raise its own.
    return countLoud(frameLevels(tail), noiseFloor(frameLevels(samples))) > 0;
}

} // namespace quillo
