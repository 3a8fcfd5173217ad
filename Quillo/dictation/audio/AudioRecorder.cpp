/*
 * Opens and closes the microphone around recordings. start reuses an open capture that needs no
 * rebuild and is on the chosen device, and otherwise opens a new one; stop takes the samples and
 * keeps the capture only if it may stay warm. Blocks reach handleFrames on the capture's own
 * queue, so shared state is changed here under lock_, and the converter only once the capture is
 * closed.
 */
#include "dictation/audio/AudioRecorder.h"

#include "dictation/audio/HALInputCapture.h"
#include "dictation/audio/InputDevices.h"
#include "dictation/audio/Resampler.h"

namespace quillo {
namespace {

/// Opening a microphone can itself make the system announce a change of devices.
constexpr auto deviceChangeQuietTime = 800ms;

} // namespace

AudioRecorder::AudioRecorder(Scheduler& scheduler, AudioSystem& audio, Machine& machine)
    : scheduler_(scheduler),
      audio_(audio),
      machine_(machine),
      hardwareListener_(audio.inputsChanged.connect([this] { hardwareChanged(); })),
      suspendObserver_(machine.suspended.connect([this](SuspendReason reason) { suspend(reason); })),
      resumeObserver_(machine.resumed.connect([this](SuspendReason reason) { resume(reason); })) {}

AudioRecorder::~AudioRecorder() {
    stopCapture();
}

Result<void, RecorderError> AudioRecorder::start() {
    restartsThisRecording_ = 0;
    zeroRestartDone_ = false;
    hasRetriedOpening_ = false;
    // A rebuild still waiting from the idle time would replace the capture in the middle of this
    // recording.
    idleRebuild_.cancel();
    recordingRestartWork_.cancel();

    // Only a capture that was already open has earlier audio to prepend.
    if (capture_ && !needsRebuild_ && !captureOnWrongDevice()) {
        beginRecording(PreRoll::prepend);
        return {};
    }

    auto opened = reopenCapture();
    if (!opened)
        opened = reopenCapture();
    if (opened) {
        beginRecording(PreRoll::omit);
    } else {
        needsRebuild_ = true;
        updateWatchdog();
    }
    return opened;
}

void AudioRecorder::beginRecording(PreRoll preRoll) {
    beginCapturing(preRoll);
    isRecording_ = true;
    recordingStartedAt_ = scheduler_.now();
    updateWatchdog();
}

Samples AudioRecorder::stop() {
    if (!std::exchange(isRecording_, false))
        return {};
    // Lets blocks still on their way arrive before endCapturing takes the recording.
    if (capture_)
        capture_->drain();
    Samples recording = endCapturing();
    // A capture that delivered nothing is not kept for the next recording.
    if (!delivery().receivedAudio)
        needsRebuild_ = true;

    if (needsRebuild_ || !mayStayWarm())
        stopCapture();
    updateWatchdog();
    // Reopening takes time, and the caller is about to recognise the recording.
    scheduler_.post(lifetime_.guard([this] { updateWarmCapture(); }));
    return recording;
}

std::optional<DeviceID> AudioRecorder::chooseDevice() const {
    return chooseInputDevice(audio_, machine_, preferBuiltIn, preferredUID);
}

bool AudioRecorder::chosenDeviceIsBluetooth() const {
    const auto device = chooseDevice();
    return device && isBluetooth(audio_, *device);
}

bool AudioRecorder::captureOnWrongDevice() const {
    const auto device = chooseDevice();
    // No device at all also counts as wrong, which sends start down the path that reports it.
    return !device || !capture_ || capture_->currentDevice() != device;
}

Result<void, RecorderError> AudioRecorder::reopenCapture() {
    stopCapture();
    return startCapture();
}

Result<void, RecorderError> AudioRecorder::startCapture() {
    const auto device = chooseDevice();
    if (!device)
        return failure(RecorderError::noInputDevice());
    auto capture = std::make_unique<HALInputCapture>(scheduler_, audio_);
    // Set before the start, as blocks can come at once.
    capture->onFrames = [this](SampleSpan block, double sampleRate) { handleFrames(block, sampleRate); };
    if (const auto started = capture->start(*device); !started)
        return failure(started.error());

    capture_ = std::move(capture);
    needsRebuild_ = false;
    const TimePoint now = scheduler_.now();
    ignoreDeviceChangeUntil_ = now + deviceChangeQuietTime;
    const std::scoped_lock lock(lock_);
    // Opening counts as a block, or the gap would be measured from the previous capture.
    lastBufferAt_ = now;
    return {};
}

void AudioRecorder::stopCapture() {
    // The capture goes first, because until then its queue owns the converter. samples_ stays, so
    // a recording can outlast its capture.
    capture_.reset();
    converter_.reset();
    converterSourceRate_ = 0;
    const std::scoped_lock lock(lock_);
    capturing_ = false;
    clearPreRoll();
}

} // namespace quillo
