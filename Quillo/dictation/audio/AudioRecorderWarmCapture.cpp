#include "dictation/audio/AudioRecorder.h"

namespace quillo {
namespace {

constexpr auto idleRebuildDelay = 250ms;

/// A device that keeps failing is left closed rather than reopened for ever.
constexpr std::size_t mostIdleRebuilds = 5;
constexpr auto idleRebuildWindow = 60s;

} // namespace

void AudioRecorder::updateWarmCapture() {
    if (isRecording_)
        return;
    if (!mayStayWarm())
        stopCapture();
    else if (!capture_ || needsRebuild_)
        needsRebuild_ = !reopenCapture();
    updateWatchdog();
}

/// An open Bluetooth microphone holds the headset in its telephone-quality mode.
bool AudioRecorder::mayStayWarm() const {
    return wantsWarm && suspendReasons_.empty() && !chosenDeviceIsBluetooth();
}

void AudioRecorder::suspend(SuspendReason reason) {
    suspendReasons_.insert(reason);
    updateWarmCapture();
}

void AudioRecorder::resume(SuspendReason reason) {
    if (suspendReasons_.erase(reason) == 0)
        return;
    needsRebuild_ = true;
    updateWarmCapture();
}

void AudioRecorder::scheduleRebuild() {
    needsRebuild_ = true;
    idleRebuild_.cancel();
    if (wantsWarm || capture_)
        idleRebuild_ = scheduler_.after(idleRebuildDelay, [this] { idleRebuildFired(); });
}

void AudioRecorder::idleRebuildFired() {
    // Also during a recording: the watchdog leaves an idle capture alone while a rebuild seems pending.
    idleRebuild_.cancel();
    if (isRecording_)
        return;

    const TimePoint now = scheduler_.now();
    std::erase_if(idleRebuilds_, [now](TimePoint rebuiltAt) { return now - rebuiltAt >= idleRebuildWindow; });
    if (idleRebuilds_.size() >= mostIdleRebuilds) {
        stopCapture();
        updateWatchdog();
        return;
    }
    idleRebuilds_.push_back(now);
    updateWarmCapture();
}

} // namespace quillo
