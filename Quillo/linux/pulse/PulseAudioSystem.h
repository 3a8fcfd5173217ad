#pragma once

#include "base/Lifetime.h"
#include "base/Scheduler.h"
#include "linux/pulse/PulseConnection.h"
#include "linux/pulse/PulseLoop.h"
#include "platform/AudioSystem.h"

#include <mutex>

namespace quillo {

/// Microphones and speakers through PulseAudio or PipeWire's PulseAudio service. Questions about devices are
/// answered from memory. Without a server it tries again at each question and, ever more rarely, by itself.
class PulseAudioSystem final : public AudioSystem {
public:
    /// Does not wait for the server.
    explicit PulseAudioSystem(Scheduler& scheduler);

    std::vector<AudioDevice> inputs() override;
    std::optional<DeviceID> defaultInput() override;
    Result<std::unique_ptr<InputStream>, OpenFailure> openInput(DeviceID device,
                                                                BlockHandler handler) override;

    std::vector<AudioDevice> outputs() override;
    std::optional<DeviceID> defaultOutput() override;
    std::optional<bool> isMuted(DeviceID output) override;
    bool setMuted(DeviceID output, bool muted) override;

    std::optional<std::vector<ProcessID>> recordingProcesses() override;

private:
    struct Inputs {
        std::vector<AudioDevice> devices;
        std::optional<DeviceID> defaultDevice;
        int recoveryCount = 0; ///< The inputs of a stalled server come back, though their list is the same.

        bool operator==(const Inputs&) const = default;
    };

    std::unique_lock<PulseLoop> lockConnected();
    void connectionChanged();
    void reconnectLater();

    Scheduler& scheduler_;
    Lifetime lifetime_;
    PulseLoop loop_;
    PulseConnection connection_;

    Inputs announcedInputs_;
    Duration reconnectDelay_;
    Cancellable reconnect_;
};

} // namespace quillo
