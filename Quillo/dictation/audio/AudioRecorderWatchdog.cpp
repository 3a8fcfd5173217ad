#include "dictation/audio/AudioRecorder.h"

#include "dictation/audio/HALInputCapture.h"

namespace quillo {
namespace {

constexpr auto watchdogInterval = 500ms;
constexpr auto deviceCheckDelay = 350ms;
constexpr int mostRestarts = 3;

/// How long a capture may deliver nothing before it is replaced.
constexpr auto longestGapAtDeviceCheck = 1s;
constexpr auto longestGapAfterAudio = 2s;
constexpr auto longestGapBeforeAudio = 4s;
constexpr auto longestIdleGap = 4s;

/// A working microphone always picks up some noise, so exact zeros are worth one restart.
constexpr auto longestDigitalSilence = 1500ms;

} // namespace

void AudioRecorder::hardwareChanged() {
    if (scheduler_.now() <= ignoreDeviceChangeUntil_)
        return;
    if (isRecording_)
        recordingRestartWork_ = scheduler_.after(deviceCheckDelay, [this] { verifyDeviceAndRestart(); });
    else
        scheduleRebuild();
}

void AudioRecorder::updateWatchdog() {
    if (!isRecording_ && !capture_)
        watchdog_.cancel();
    else if (!watchdog_)
        watchdog_ = scheduler_.every(watchdogInterval, [this] { watchdogTick(); });
}

void AudioRecorder::watchdogTick() {
    if (isRecording_)
        watchRecording();
    else if (capture_ && (delivery().gap > longestIdleGap || capture_->refusal()) && !idleRebuild_)
        scheduleRebuild();
}

void AudioRecorder::watchRecording() {
    if (const auto refusal = capture_ ? capture_->refusal() : std::nullopt) {
        openingRefused(*refusal);
        return;
    }
    const auto [gap, receivedAudio, sawSignal] = delivery();
    const TimePoint now = scheduler_.now();
    if (chooseDevice() && captureOnWrongDevice() && now > ignoreDeviceChangeUntil_) {
        verifyDeviceAndRestart();
    } else if (gap > (receivedAudio ? longestGapAfterAudio : longestGapBeforeAudio)) {
        restartDuringRecording();
    } else if (receivedAudio && !sawSignal && !zeroRestartDone_ &&
               now - recordingStartedAt_ > longestDigitalSilence) {
        zeroRestartDone_ = true;
        restartDuringRecording();
    }
}

void AudioRecorder::verifyDeviceAndRestart() {
    if (isRecording_ && (captureOnWrongDevice() || delivery().gap >= longestGapAtDeviceCheck))
        restartDuringRecording();
}

void AudioRecorder::restartDuringRecording() {
    if (++restartsThisRecording_ <= mostRestarts && reopenCapture())
        resumeCapturing();
    else
        giveUp(std::nullopt);
}

/// The system refused the microphone only after the capture had been opened. As when it refuses at once, the
/// opening is tried once more, and then the recording ends with the system's reason.
void AudioRecorder::openingRefused(const RecorderError& error) {
    if (std::exchange(hasRetriedOpening_, true)) {
        giveUp(error);
    } else if (const auto reopened = reopenCapture(); reopened) {
        resumeCapturing();
    } else {
        giveUp(reopened.error());
    }
}

/// The recording goes on in the same samples with the new capture.
void AudioRecorder::resumeCapturing() {
    const std::scoped_lock lock(lock_);
    capturing_ = true;
    lastBufferAt_ = scheduler_.now();
    // What the new capture has put there by now must not become the next recording's pre-roll.
    clearPreRoll();
}

void AudioRecorder::giveUp(const std::optional<RecorderError>& refusal) {
    stop();
    needsRebuild_ = true;
    if (onInterruption)
        onInterruption(refusal);
}

} // namespace quillo
