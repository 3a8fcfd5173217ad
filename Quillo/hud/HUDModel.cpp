/*
 * Ties the overlay's properties to one shared signal and keeps the history of the level meter.
 */
#include "hud/HUDModel.h"

#include <algorithm>
#include <cmath>

namespace quillo {
namespace {

// Applied after a square root, which lifts quiet sounds: a peak of 0.25 shows as 0.8, and from
// about 0.39 the meter is full.
constexpr double meterGain = 1.6;

} // namespace

template <typename T>
Published<T> HUDModel::property(T initial) {
    // The callback holds this model's address.
    return Published<T>(std::move(initial), [this](const T&) { changed.send(); });
}

HUDModel::HUDModel()
    : mode(property(Mode())),
      locked(property(false)),
      levels(property(restingLevels())),
      liveText(property(QString())),
      recordingStartedAt(property(std::optional<TimePoint>())) {}

HUDModel::Levels HUDModel::restingLevels() {
    Levels resting;
    resting.fill(restingLevel);
    return resting;
}

void HUDModel::pushLevel(float level) {
    Levels history = levels.get();
    std::shift_left(history.begin(), history.end(), 1);
    // In this order a level that is not a number comes out as silence.
    history.back() = std::max(restingLevel, std::min(std::sqrt(double(level)) * meterGain, 1.0));
    levels.set(history);
}

} // namespace quillo
