/*
 * Drives the dictation overlay with made-up content for a limited time. Both entry points give way
 * to a running dictation, show their mode and schedule the end; the recording one also feeds the
 * level meter from a repeating timer. The coordinator's phase is checked again at each timer call,
 * since a dictation may have begun meanwhile.
 */
#include "app/windows/HUDDemonstration.h"

#include "dictation/DictationCoordinator.h"
#include "hud/HUDController.h"

#include <cmath>

namespace quillo {
namespace {

constexpr auto demonstrationLength = 10s;
constexpr auto meterInterval = 80ms;
constexpr int firstLevelCount = 12;

} // namespace

HUDDemonstration::HUDDemonstration(Scheduler& scheduler, DictationCoordinator& coordinator)
    : scheduler_(scheduler), coordinator_(coordinator) {}

void HUDDemonstration::showRecording() {
    if (isDictating())
        return;
    coordinator_.hud().showRecording(false);
    // Fills the meter at once with levels between 0.02 and 0.14, so that it does not start out
    // empty.
    for (int index = 0; index < firstLevelCount; ++index)
        pushLevel(std::abs(std::sin(0.9 * index)) * 0.12 + 0.02);
    meter_ = scheduler_.every(meterInterval, [this] { moveMeter(); });
    scheduleEnd();
}

void HUDDemonstration::showTranscribing() {
    if (isDictating())
        return;
    coordinator_.hud().show({HUDModel::Mode::transcribing});
    scheduleEnd();
}

/// A later launch can ask for a demonstration in the middle of a take, whose display must stay as it is.
bool HUDDemonstration::isDictating() const {
    return coordinator_.phase().get().isDictating();
}

bool HUDDemonstration::isIdle() const {
    return coordinator_.phase().get() == DictationCoordinator::Phase::idle;
}

void HUDDemonstration::pushLevel(double level) {
    HUDModel& model = coordinator_.hud().model();
    // The meter may still be ticking after showTranscribing has changed the mode; its levels are
    // then dropped.
    if (model.mode.get() == HUDModel::Mode::recording)
        model.pushLevel(static_cast<float>(level));
}

void HUDDemonstration::moveMeter() {
    if (!isIdle()) {
        meter_.cancel();
        return;
    }
    // One 80 ms tick advances this by 0.08 * 12.5 = 1. The two sines of different pace make the
    // level swell and fade between 0.01 and 0.16.
    const double time = toSeconds(scheduler_.now().time_since_epoch()) * 12.5;
    pushLevel(std::abs(std::sin(0.45 * time) * std::sin(0.13 * time)) * 0.15 + 0.01);
}

void HUDDemonstration::scheduleEnd() {
    end_ = scheduler_.after(demonstrationLength, [this] {
        meter_.cancel();
        // Outside the idle phase the overlay is no longer the demonstration's to hide.
        if (isIdle())
            coordinator_.hud().hide();
    });
}

} // namespace quillo
