#pragma once

#include "base/Lifetime.h"
#include "base/Samples.h"
#include "base/Scheduler.h"
#include "dictation/audio/RecorderError.h"
#include "platform/AudioSystem.h"
#include "platform/Machine.h"

#include <array>
#include <mutex>
#include <set>

namespace quillo {

class HALInputCapture;
class Resampler;

/// Turns the chosen microphone into one recording at a time, held in memory as 16 kHz mono. Between
/// recordings it can keep the microphone open ("warm"), so that a recording begins with what was said just
/// before it started. It mends a capture that stalls or loses its device by itself. Main thread.
class AudioRecorder {
public:
    AudioRecorder(Scheduler& scheduler, AudioSystem& audio, Machine& machine);
    ~AudioRecorder();

    Result<void, RecorderError> start();

    /// The recording; empty when there is none.
    Samples stop();

    bool isRecording() const { return isRecording_; }

    /// Copies from the running recording; empty when there is none.
    Samples samplesSince(std::ptrdiff_t index) const;
    Samples lastSamples(std::size_t count) const;

    std::optional<DeviceID> chooseDevice() const;
    bool chosenDeviceIsBluetooth() const;

    /// Opens or closes the idle capture. Call it after changing `wantsWarm`.
    void updateWarmCapture();

    /// Has the capture replaced shortly. Call it after changing `preferBuiltIn` or `preferredUID`.
    void scheduleRebuild();

    bool wantsWarm = false;
    bool preferBuiltIn = true;
    QString preferredUID; ///< Empty for the automatic choice.

    /// The recording's peak since the last call, at most 20 times a second. One may come just after `stop`.
    std::function<void(float level)> onLevel;

    /// The recorder has given the recording up and dropped its samples: with the reason when the system
    /// refused to start the microphone, as `start` would have said, and without one when it kept failing.
    std::function<void(std::optional<RecorderError> refusal)> onInterruption;

private:
    static constexpr std::size_t preRollSize = 7200; ///< 0.45 s.

    enum class PreRoll { omit, prepend };

    struct Delivery {
        Duration gap; ///< Since the last block.
        bool receivedAudio;
        bool sawSignal;
    };

    // AudioRecorder.cpp
    void beginRecording(PreRoll preRoll);
    bool captureOnWrongDevice() const;
    Result<void, RecorderError> reopenCapture();
    Result<void, RecorderError> startCapture();
    void stopCapture();

    // AudioRecorderSamples.cpp
    void beginCapturing(PreRoll preRoll);
    Samples endCapturing();
    Delivery delivery() const;
    void handleFrames(SampleSpan block, double sampleRate);
    void publishLevel(float level);

    // AudioRecorderSamples.cpp, with the lock held
    void append(SampleSpan converted);
    std::optional<float> noteLevel(float peak, TimePoint now);
    void writePreRoll(SampleSpan converted);
    Samples preRollSamples() const;
    void clearPreRoll();

    // AudioRecorderWarmCapture.cpp
    bool mayStayWarm() const;
    void suspend(SuspendReason reason);
    void resume(SuspendReason reason);
    void idleRebuildFired();

    // AudioRecorderWatchdog.cpp
    void hardwareChanged();
    void updateWatchdog();
    void watchdogTick();
    void watchRecording();
    void verifyDeviceAndRestart();
    void restartDuringRecording();
    void openingRefused(const RecorderError& error);
    void resumeCapturing();
    void giveUp(const std::optional<RecorderError>& refusal);

    Scheduler& scheduler_;
    AudioSystem& audio_;
    Machine& machine_;

    // The capture's queue has these to itself while a capture is open.
    std::unique_ptr<Resampler> converter_;
    double converterSourceRate_ = 0;

    // Shared with the capture's queue, under the lock.
    mutable std::mutex lock_;
    Samples samples_;        ///< Empty between recordings.
    bool capturing_ = false; ///< Whether audio goes to the recording or to the pre-roll ring.
    std::array<float, preRollSize> ring_{};
    std::size_t ringIndex_ = 0;
    bool ringFilled_ = false;
    bool receivedAudio_ = false;
    bool sawSignal_ = false;
    TimePoint lastBufferAt_;
    TimePoint lastLevelAt_;
    float pendingLevelPeak_ = 0;

    std::unique_ptr<HALInputCapture> capture_; ///< Null while the microphone is closed.
    bool isRecording_ = false;
    bool needsRebuild_ = false;
    int restartsThisRecording_ = 0;
    bool zeroRestartDone_ = false;
    bool hasRetriedOpening_ = false; ///< After the system refused this recording's microphone.
    TimePoint recordingStartedAt_;
    TimePoint ignoreDeviceChangeUntil_;
    std::vector<TimePoint> idleRebuilds_;
    std::set<SuspendReason> suspendReasons_;

    Cancellable recordingRestartWork_;
    Cancellable watchdog_;
    Cancellable idleRebuild_;
    Cancellable hardwareListener_;
    Cancellable suspendObserver_;
    Cancellable resumeObserver_;
    Lifetime lifetime_;
};

} // namespace quillo
