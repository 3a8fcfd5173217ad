#pragma once

#include "base/Time.h"
#include "linux/pulse/PulseDeviceList.h"

struct pa_stream;

namespace quillo {

class PulseConnection;
class PulseLoop;

/// A record stream pinned to one source. The server mixes it down to mono floats at the source's own rate.
class PulseInputStream final : public InputStream {
public:
    PulseInputStream(PulseLoop& loop, PulseDevice source, AudioSystem::BlockHandler handler);
    ~PulseInputStream() override;

    /// Asks the server to start it, and does not wait. Call it once, with the loop's lock held.
    Result<void, OpenFailure> open(PulseConnection& connection);

    double sampleRate() const override { return source_.sampleRate; }
    std::optional<DeviceID> currentDevice() const override;
    std::optional<OpenFailure> refusal() const override;

private:
    void stateChanged();
    void fragmentArrived();
    void read();
    void handOver();

    PulseLoop& loop_;
    const PulseDevice source_;
    const AudioSystem::BlockHandler handler_;
    std::unique_ptr<pa_stream, void (*)(pa_stream*)> stream_;

    // Under the loop's lock.
    bool hasStarted_ = false;
    std::optional<OpenFailure> failure_;
    Cancellable dropLink_;

    // On the loop's thread.
    std::vector<float> block_;
    TimePoint nextReadAt_;
    Cancellable delayedRead_;
};

} // namespace quillo
