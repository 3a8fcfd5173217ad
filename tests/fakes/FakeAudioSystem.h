#pragma once

#include "platform/AudioSystem.h"

#include <algorithm>
#include <map>

namespace quillo::test {

/// Starts with one built-in microphone and one speaker, both the default.
class FakeAudioSystem final : public AudioSystem {
public:
    static constexpr DeviceID microphone = 1;
    static constexpr DeviceID speaker = 100;

    std::vector<AudioDevice> inputs() override { return inputDevices; }
    std::optional<DeviceID> defaultInput() override { return defaultInputID; }
    std::vector<AudioDevice> outputs() override { return outputDevices; }
    std::optional<DeviceID> defaultOutput() override { return defaultOutputID; }
    std::optional<std::vector<ProcessID>> recordingProcesses() override { return recorders; }

    Result<std::unique_ptr<InputStream>, OpenFailure> openInput(DeviceID device,
                                                                BlockHandler handler) override {
        ++openAttempts;
        if (failingOpens > 0) {
            --failingOpens;
            return failure(OpenFailure{.reason = "Start -1"});
        }
        if (!hasInput(device))
            return failure(OpenFailure{.isDeviceGone = true});
        return std::make_unique<Stream>(*this, divertsTo.value_or(device), std::move(handler));
    }

    std::optional<bool> isMuted(DeviceID output) override {
        return muted.contains(output) ? std::optional(muted[output]) : std::nullopt;
    }

    /// Carried out at once. The answer comes at once too, unless `holdsAnswers`.
    bool setMuted(DeviceID output, bool value, Answer answer) override {
        if (refusesMuting || !muted.contains(output))
            return false;
        muted[output] = value;
        if (holdsAnswers)
            heldAnswers.push_back(std::move(answer));
        else
            answer(true);
        return true;
    }

    void answerHeld(bool isDone) {
        for (const Answer& answer : std::exchange(heldAnswers, {}))
            answer(isDone);
    }

    /// Hands one block to every stream whose device is still there.
    void deliver(std::span<const float> block) {
        for (const Stream* stream : streams_) {
            if (stream->currentDevice())
                stream->handler(block, sampleRate);
        }
    }

    /// The system refuses, after all, the streams that have been opened.
    void refuseOpenStreams(const OpenFailure& failure) {
        for (Stream* stream : streams_)
            stream->refused = failure;
    }

    /// The devices of the open streams, oldest first.
    std::vector<DeviceID> openDevices() const {
        std::vector<DeviceID> devices(streams_.size());
        std::ranges::transform(streams_, devices.begin(), &Stream::device);
        return devices;
    }

    void plugIn(AudioDevice device) {
        inputDevices.push_back(std::move(device));
        defaultInputID = defaultInputID.value_or(inputDevices.back().id);
        inputsChanged.send();
    }

    void unplug(DeviceID id) {
        std::erase_if(inputDevices, [id](const AudioDevice& device) { return device.id == id; });
        if (defaultInputID == id)
            defaultInputID = inputDevices.empty() ? std::nullopt : std::optional(inputDevices.front().id);
        inputsChanged.send();
    }

    std::vector<AudioDevice> inputDevices{
        {microphone, "built-in", "内置麦克风", AudioDevice::Transport::builtIn}};
    std::optional<DeviceID> defaultInputID = microphone;
    double sampleRate = 16000;
    int failingOpens = 0; ///< So many of the next attempts fail.
    int openAttempts = 0;
    std::optional<DeviceID> divertsTo; ///< New streams end up on this device, whichever was asked for.

    std::vector<AudioDevice> outputDevices{{speaker, "speaker", "扬声器"}};
    std::optional<DeviceID> defaultOutputID = speaker;
    std::map<DeviceID, bool> muted{{speaker, false}}; ///< An output that is not in it has no mute control.
    bool refusesMuting = false;
    bool holdsAnswers = false;
    std::vector<Answer> heldAnswers;

    std::optional<std::vector<ProcessID>> recorders = std::vector<ProcessID>();

private:
    struct Stream final : InputStream {
        Stream(FakeAudioSystem& system, DeviceID device, BlockHandler handler)
            : system(system), device(device), handler(std::move(handler)) {
            system.streams_.push_back(this);
        }
        ~Stream() override { std::erase(system.streams_, this); }

        double sampleRate() const override { return system.sampleRate; }
        std::optional<DeviceID> currentDevice() const override {
            return system.hasInput(device) && !refused ? std::optional(device) : std::nullopt;
        }
        std::optional<OpenFailure> refusal() const override { return refused; }

        FakeAudioSystem& system;
        DeviceID device;
        BlockHandler handler;
        std::optional<OpenFailure> refused;
    };

    bool hasInput(DeviceID id) const { return std::ranges::count(inputDevices, id, &AudioDevice::id) > 0; }

    std::vector<Stream*> streams_;
};

} // namespace quillo::test
