#include "linux/pulse/PulseAudioSystem.h"

#include "linux/pulse/PulseInfo.h"
#include "linux/pulse/PulseInputStream.h"

#include <pulse/introspect.h>

namespace quillo {
namespace {

/// A restarted server is soon back. One that stays away must not keep an idle Quillo awake.
constexpr Duration firstReconnectDelay = 1s;
constexpr Duration longestReconnectDelay = 16s;

/// A stalled server still mutes when it wakes up, long after the caller has been told that it failed.
/// PipeWire ignores an unmute until that has taken effect, so the unmute waits for the answer to a second
/// mute.
void takeMuteBack(pa_context* context, std::uint32_t sink) {
    const auto unmute = [](pa_context* awake, int, void* index) {
        PulseConnection::release(pa_context_set_sink_mute_by_index(
            awake, reinterpret_cast<std::uintptr_t>(index), false, nullptr, nullptr));
    };
    PulseConnection::release(pa_context_set_sink_mute_by_index(
        context, sink, true, unmute, reinterpret_cast<void*>(std::uintptr_t{sink})));
}

} // namespace

PulseAudioSystem::PulseAudioSystem(Scheduler& scheduler)
    : scheduler_(scheduler),
      connection_(loop_, [this] { scheduler_.post(lifetime_.guard([this] { connectionChanged(); })); }),
      reconnectDelay_(firstReconnectDelay) {
    const std::scoped_lock lock(loop_);
    connection_.connect();
}

std::vector<AudioDevice> PulseAudioSystem::inputs() {
    const auto lock = lockConnected();
    return connection_.sources().descriptions();
}

std::optional<DeviceID> PulseAudioSystem::defaultInput() {
    const auto lock = lockConnected();
    return connection_.sources().defaultDevice();
}

Result<std::unique_ptr<InputStream>, AudioSystem::OpenFailure>
PulseAudioSystem::openInput(DeviceID device, BlockHandler handler) {
    const auto lock = lockConnected();
    const auto source = connection_.sources().find(device);
    if (!source)
        return failure(OpenFailure{.isDeviceGone = true});
    auto stream = std::make_unique<PulseInputStream>(loop_, *source, std::move(handler));
    if (const auto opened = stream->open(connection_); !opened)
        return failure(opened.error());
    return stream;
}

std::vector<AudioDevice> PulseAudioSystem::outputs() {
    const auto lock = lockConnected();
    return connection_.sinks().descriptions();
}

std::optional<DeviceID> PulseAudioSystem::defaultOutput() {
    const auto lock = lockConnected();
    return connection_.sinks().defaultDevice();
}

std::optional<bool> PulseAudioSystem::isMuted(DeviceID output) {
    const std::scoped_lock lock(loop_);
    const auto sink = connection_.sinks().find(output);
    if (!sink)
        return std::nullopt;
    std::optional<bool> muted;
    const auto onSink = [](pa_context*, const pa_sink_info* info, int, void* result) {
        if (info)
            *static_cast<std::optional<bool>*>(result) = info->mute != 0;
    };
    connection_.complete(
        pa_context_get_sink_info_by_index(connection_.context(), sink->index, onSink, &muted));
    return muted;
}

bool PulseAudioSystem::setMuted(DeviceID output, bool muted) {
    const std::scoped_lock lock(loop_);
    const auto sink = connection_.sinks().find(output);
    if (!sink || (muted && connection_.isStalled()))
        return false;
    bool succeeded = false;
    const auto onAnswer = [](pa_context*, int success, void* result) {
        *static_cast<bool*>(result) = success != 0;
    };
    const bool isAnswered = connection_.complete(
        pa_context_set_sink_mute_by_index(connection_.context(), sink->index, muted, onAnswer, &succeeded));
    if (muted && !isAnswered && connection_.context())
        takeMuteBack(connection_.context(), sink->index);
    return succeeded;
}

std::optional<std::vector<ProcessID>> PulseAudioSystem::recordingProcesses() {
    const std::scoped_lock lock(loop_);
    if (!connection_.context() || connection_.isStalled())
        return std::nullopt;
    using Processes = std::optional<std::vector<ProcessID>>;
    Processes processes(std::in_place);
    const auto onStream = [](pa_context*, const pa_source_output_info* stream, int status, void* result) {
        auto& found = *static_cast<Processes*>(result);
        if (status < 0)
            found.reset();
        else if (const auto pid = stream ? recordingProcess(*stream) : std::nullopt)
            found->push_back(*pid);
    };
    const bool isAnswered = connection_.complete(
        pa_context_get_source_output_info_list(connection_.context(), onStream, &processes));
    return isAnswered ? processes : std::nullopt;
}

/// Connecting on demand lets the first press after the server's return work, whenever the next retry is due.
std::unique_lock<PulseLoop> PulseAudioSystem::lockConnected() {
    std::unique_lock lock(loop_);
    connection_.connectAndWait();
    return lock;
}

void PulseAudioSystem::connectionChanged() {
    std::unique_lock lock(loop_);
    const Inputs current{connection_.sources().descriptions(), connection_.sources().defaultDevice(),
                         connection_.recoveryCount()};
    const bool isLost = connection_.isLost();
    const bool isConnected = connection_.context() != nullptr;
    lock.unlock();

    if (isLost)
        reconnectLater();
    else if (isConnected)
        reconnectDelay_ = firstReconnectDelay;
    if (std::exchange(announcedInputs_, current) != current)
        inputsChanged.send();
}

void PulseAudioSystem::reconnectLater() {
    if (reconnect_)
        return;
    reconnect_ = scheduler_.after(reconnectDelay_, [this] {
        reconnect_.cancel();
        reconnectDelay_ = std::min(2 * reconnectDelay_, longestReconnectDelay);
        const std::scoped_lock lock(loop_);
        connection_.connect();
    });
}

} // namespace quillo
