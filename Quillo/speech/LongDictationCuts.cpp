/*
 * Picks places to split a long recording, as sample offsets. findQuietCut looks for runs of frames
 * that are not loud and returns the middle of the longest, or nothing when none lasts long enough.
 * findQuietestWindow answers for any range, with the middle of the stretch that has the least
 * energy. Neither keeps state between calls.
 */
#include "speech/LongDictation.h"

#include "speech/SpeechEnergy.h"

#include <algorithm>
#include <numeric>

namespace quillo {
namespace {

constexpr std::size_t shortestPauseFrames = 10;

constexpr std::size_t blockLength = 160;
constexpr std::size_t blocksPerWindow = 20;

} // namespace

std::optional<std::size_t> LongDictation::findQuietCut(SampleSpan samples, std::size_t from, std::size_t to) {
    const auto levels = frameLevels(samples);
    const float floor = noiseFloor(levels);
    const std::size_t endFrame = std::min(to / frameLength, levels.size());

    std::optional<std::size_t> cut;
    std::size_t run = 0;
    std::size_t runToBeat = shortestPauseFrames - 1;
    for (std::size_t frame = from / frameLength; frame < endFrame; ++frame) {
        run = isLoud(levels[frame], floor) ? 0 : run + 1;
        if (run > runToBeat) {
            runToBeat = run;
            // The middle of the run that ends with this frame: frames 40 to 49 give 50 * 320 - 10
            // * 320 / 2 = 14400. A later run of equal length does not replace it.
            cut = (frame + 1) * frameLength - run * frameLength / 2;
        }
    }
    return cut;
}

std::size_t LongDictation::findQuietestWindow(SampleSpan samples, std::size_t from, std::size_t to) {
    to = std::min(to, samples.size());
    // Under 20 * 160 = 3200 samples no window fits, so the clamped end is the answer.
    if (to < from + blocksPerWindow * blockLength)
        return to;

    std::vector<float> blockEnergies;
    for (std::size_t start = from; start + blockLength <= to; start += blockLength) {
        const auto block = samples.subspan(start, blockLength);
        blockEnergies.push_back(std::inner_product(block.begin(), block.end(), block.begin(), 0.0F));
    }
    // Each window is summed afresh: a running sum would drift, and break the ties that silence makes.
    std::vector<float> windowEnergies;
    for (auto rest = std::span(blockEnergies); rest.size() >= blocksPerWindow; rest = rest.subspan(1))
        windowEnergies.push_back(std::accumulate(rest.begin(), rest.begin() + blocksPerWindow, 0.0F));

    const auto quietest = std::ranges::min_element(windowEnergies) - windowEnergies.begin();
    return from + (quietest + blocksPerWindow / 2) * blockLength;
}

} // namespace quillo
