#pragma once

#include "base/Samples.h"
#include "base/Scheduler.h"
#include "dictation/audio/RecorderError.h"
#include "platform/AudioSystem.h"

#include <mutex>

namespace quillo {

/// Records from one given device and hands its blocks over on a queue of its own, so that the system's audio
/// thread never waits for whoever uses them. It does not follow the default input. Main thread.
class HALInputCapture {
public:
    static constexpr std::size_t slotCount = 16;
    static constexpr std::size_t slotCapacity = AudioSystem::largestBlock; ///< A larger block is skipped.

    HALInputCapture(Scheduler& scheduler, AudioSystem& audio);
    ~HALInputCapture();

    /// Ends an earlier run first. Gives the device's sample rate; after a failure nothing is open. It does
    /// not wait for the system to start the device: that may still fail, as `refusal` tells.
    Result<double, RecorderError> start(DeviceID device);

    /// Blocks that are already waiting are delivered before it returns, and none after. Safe in any state.
    void stop();

    /// Returns once every block that has arrived so far has been delivered.
    void drain();

    bool isRunning() const { return stream_ != nullptr; }

    /// The device it really records from; none when it is stopped or the device has gone.
    std::optional<DeviceID> currentDevice() const;

    /// Set once the system has refused, after `start` returned, to start the device.
    std::optional<RecorderError> refusal() const;

    /// Set before `start`. Runs on the capture's queue with mono samples that are valid during the call.
    /// While it is `slotCount` blocks behind, further blocks are dropped.
    std::function<void(SampleSpan block, double sampleRate)> onFrames;

private:
    struct Slot {
        Samples buffer;
        std::size_t count = 0;
        double rate = 0;
        bool pending = false; ///< The queue owns the slot until it clears this.
    };

    static RecorderError errorFor(const OpenFailure& failure);
    void render(SampleSpan block, double sampleRate);
    void deliver(Slot& slot);
    void allocateBuffers();
    void releaseBuffers();

    AudioSystem& audio_;

    std::mutex slotLock_;
    std::vector<Slot> slots_;
    std::size_t slotWrite_ = 0;

    const std::unique_ptr<SerialQueue> processQueue_;
    std::unique_ptr<InputStream> stream_;
};

} // namespace quillo
