#pragma once

#include "base/Lifetime.h"
#include "base/Published.h"
#include "base/Samples.h"
#include "base/Scheduler.h"
#include "platform/AudioSystem.h"

#include <mutex>

namespace quillo {

class HALInputCapture;
class Machine;

/// The wizard's microphone test: listens on a capture of its own, publishes how loud it is, and remembers
/// that a voice was heard. It follows devices as they come and go. Main thread only.
class MicLevelMonitor {
public:
    /// A voice counts as heard once it fills so many of the meter's bars.
    static constexpr int heardBarCount = 3;
    static constexpr int barCount = 14;

    enum class HeardVoice { keep, reset };

    MicLevelMonitor(Scheduler& scheduler, AudioSystem& audio, Machine& machine);
    ~MicLevelMonitor();

    /// Starts or restarts the test on the device that the recorder takes for the same two wishes. When that
    /// fails, it tries again each time the devices change.
    void start(bool preferBuiltIn, const QString& preferredUID, HeardVoice heardVoice);

    /// Closes the device and zeroes the level; the device's name and a failure stay. Safe in any state.
    void stop(HeardVoice heardVoice = HeardVoice::keep);

    /// From 0 to 1, at most about 20 times a second.
    const Published<float>& level() const { return level_; }

    const Published<bool>& heardVoice() const { return heardVoice_; }

    /// The last start could open no device.
    const Published<bool>& failed() const { return failed_; }

    /// Empty after a failure and for a device without a name.
    const QString& deviceName() const { return deviceName_; }
    bool usingBuiltIn() const { return usingBuiltIn_; }

    /// Anything but the level may have changed.
    Signal<> changed;

private:
    std::optional<DeviceID> chooseDevice() const;
    bool openCapture();
    void stopCapture();
    bool isOnChosenDevice() const;

    void handleFrames(SampleSpan samples);
    void publishLevel(float value);

    void hardwareChanged();
    void verifyDeviceAndRestart();

    Scheduler& scheduler_;
    AudioSystem& audio_;
    Machine& machine_;

    Published<float> level_;
    Published<bool> heardVoice_;
    Published<bool> failed_;
    QString deviceName_;
    bool usingBuiltIn_ = false;

    bool preferBuiltIn_ = true;
    QString preferredUID_;
    bool running_ = false;
    TimePoint lastBufferAt_;
    TimePoint ignoreUntil_;
    Cancellable hardwareListener_;
    Cancellable restartWork_;

    std::mutex levelLock_; ///< For the two members that the capture's queue uses.
    TimePoint lastLevelAt_;
    float pendingShown_ = 0; ///< The loudest block since `lastLevelAt_`.

    Lifetime lifetime_;
    std::unique_ptr<HALInputCapture> capture_; ///< Last, so that it stops before what it calls into is gone.
};

} // namespace quillo
