#pragma once

#include "base/Lifetime.h"
#include "base/Scheduler.h"
#include "linux/pulse/PulseConnection.h"
#include "linux/pulse/PulseLoop.h"
#include "platform/AudioSystem.h"

#include <deque>
#include <map>
#include <mutex>

namespace quillo {

/// Microphones and speakers through PulseAudio or PipeWire's PulseAudio service. Questions about devices are
/// answered from memory. Without a server it tries again at each question and, ever more rarely, by itself.
class PulseAudioSystem final : public AudioSystem {
public:
    /// As long as libpulse waits for any answer.
    static constexpr Duration usualAnswerLimit = 30s;

    /// Waits once, at most a few seconds, for the devices: at launch they decide what is remembered. A mute
    /// that is not answered within `answerLimit` counts as lost, and so does the link.
    explicit PulseAudioSystem(Scheduler& scheduler, Duration answerLimit = usualAnswerLimit);

    std::vector<AudioDevice> inputs() override;
    std::optional<DeviceID> defaultInput() override;
    Result<std::unique_ptr<InputStream>, OpenFailure> openInput(DeviceID device,
                                                                BlockHandler handler) override;

    std::vector<AudioDevice> outputs() override;
    std::optional<DeviceID> defaultOutput() override;
    std::optional<bool> isMuted(DeviceID output) override;
    bool setMuted(DeviceID output, bool muted, Answer answer) override;

    std::optional<std::vector<ProcessID>> recordingProcesses() override;

private:
    struct Inputs {
        std::vector<AudioDevice> devices;
        std::optional<DeviceID> defaultDevice;
        int recoveryCount = 0; ///< The inputs of a stalled server come back, though their list is the same.

        bool operator==(const Inputs&) const = default;
    };

    struct MuteRequest {
        PulseAudioSystem* system;
        std::uint32_t sink;
        bool muted;
        Answer answer;
        bool isDone = false;
        Cancellable deadline;
    };

    void sendMute(MuteRequest& request);
    void finishMute(MuteRequest& request);

    std::unique_lock<PulseLoop> lockConnected();
    void connectionChanged();
    void reconnectLater();

    Scheduler& scheduler_;
    const Duration answerLimit_;
    Lifetime lifetime_;
    PulseLoop loop_;
    /// By sink, under the loop's lock; the first of each is with the server. The link, when it goes, ends
    /// them all, so it goes first.
    std::map<std::uint32_t, std::deque<std::unique_ptr<MuteRequest>>> muteRequests_;
    PulseConnection connection_;

    Inputs announcedInputs_;
    Duration reconnectDelay_;
    Cancellable reconnect_;
};

} // namespace quillo
