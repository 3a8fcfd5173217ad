/*
 * Answers questions about audio devices from the connection's lists, opens input streams, and
 * mutes outputs through a queue for each sink. State shared with libpulse is used under the loop's
 * lock, while answers and change reports are posted to the scheduler. Mutes run one at a time:
 * sendMute starts the first in a queue, and finishMute removes it, reports the result and sends
 * the next. A lost link is retried after growing delays, and at once when a device list is asked
 * for.
 */
#include "linux/pulse/PulseAudioSystem.h"

#include "linux/pulse/PulseInfo.h"
#include "linux/pulse/PulseInputStream.h"

#include <pulse/introspect.h>

namespace quillo {
namespace {

/// A restarted server is soon back. One that stays away must not keep an idle Quillo awake.
constexpr Duration firstReconnectDelay = 1s;
constexpr Duration longestReconnectDelay = 16s;

} // namespace

PulseAudioSystem::PulseAudioSystem(Scheduler& scheduler, Duration answerLimit)
    : scheduler_(scheduler),
      answerLimit_(answerLimit),
      connection_(loop_, [this] { scheduler_.post(lifetime_.guard([this] { connectionChanged(); })); }),
      reconnectDelay_(firstReconnectDelay) {
    const std::scoped_lock lock(loop_);
    connection_.connectAndWait();
}

std::vector<AudioDevice> PulseAudioSystem::inputs() {
    const auto lock = lockConnected();
    return connection_.sources().descriptions();
}

std::optional<DeviceID> PulseAudioSystem::defaultInput() {
    const auto lock = lockConnected();
    return connection_.sources().defaultDevice();
}

Result<std::unique_ptr<InputStream>, OpenFailure> PulseAudioSystem::openInput(DeviceID device,
                                                                              BlockHandler handler) {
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
    // The last request wins over the sink's known state: with a mute and then an unmute queued,
    // the answer is already false. back() needs a queue that is not empty, which holds because
    // finishMute erases an empty one.
    const auto requests = muteRequests_.find(sink->index);
    return requests == muteRequests_.end() ? sink->isMuted : requests->second.back()->muted;
}

bool PulseAudioSystem::setMuted(DeviceID output, bool muted, Answer answer) {
    const std::scoped_lock lock(loop_);
    const auto sink = connection_.sinks().find(output);
    // On false nothing is queued and the answer is never called.
    if (!sink || !connection_.context())
        return false;
    auto& requests = muteRequests_[sink->index];
    // libpulse gets the request's address as callback data, so the request lives on the heap and
    // does not move when its pointer is taken out of the queue.
    requests.push_back(std::make_unique<MuteRequest>(
        MuteRequest{.system = this, .sink = sink->index, .muted = muted, .answer = std::move(answer)}));
    // PipeWire ignores an unmute that comes before the mute has taken effect, so each waits for the last.
    if (requests.size() == 1)
        sendMute(*requests.front());
    return true;
}

/// With the lock held.
void PulseAudioSystem::sendMute(MuteRequest& request) {
    const auto onAnswer = [](pa_context*, int success, void* request) {
        static_cast<MuteRequest*>(request)->isDone = success != 0;
    };
    // Cancelled when the link goes, too.
    const auto onEnd = [](pa_operation* operation, void* request) {
        // Done and cancelled both end up here. libpulse delivers the answer before it marks the
        // operation done, so isDone is already set; after a cancellation it is still false.
        if (pa_operation_get_state(operation) != PA_OPERATION_RUNNING)
            static_cast<MuteRequest*>(request)->system->finishMute(*static_cast<MuteRequest*>(request));
    };
    pa_operation* operation = connection_.context()
                                  ? pa_context_set_sink_mute_by_index(connection_.context(), request.sink,
                                                                      request.muted, onAnswer, &request)
                                  : nullptr;
    if (!operation) {
        // finishMute destroys the request, so it must not be touched afterwards. It also sends the
        // next one, so without a link a queue of three empties itself here, one after another,
        // each unconfirmed.
        finishMute(request);
        return;
    }
    pa_operation_set_state_callback(operation, onEnd, &request);
    // Gives up this reference; the library keeps its own while the operation runs.
    PulseConnection::release(operation);
    // A server that wakes up after the library has stopped waiting still carries out what it was asked.
    // The link goes then, and nothing is confirmed that was not.
    request.deadline = loop_.after(answerLimit_, [this] { connection_.abandon(); });
}

/// With the lock held.
void PulseAudioSystem::finishMute(MuteRequest& request) {
    auto& requests = muteRequests_.at(request.sink);
    // Taking ownership keeps the request alive after pop_front, since the parameter refers to the
    // same object.
    const std::unique_ptr<MuteRequest> finished = std::move(requests.front());
    requests.pop_front();
    finished->deadline.cancel();
    // Recorded before the queue entry goes, because isMuted falls back on the connection's state
    // once the queue is gone.
    if (finished->isDone)
        connection_.noteMute(finished->sink, finished->muted);
    if (finished->answer)
        scheduler_.post(lifetime_.guard(
            [answer = std::move(finished->answer), isDone = finished->isDone] { answer(isDone); }));
    // The reference to the queue is invalid after the erase, and may be after sendMute, which can
    // finish the next request at once.
    if (requests.empty())
        muteRequests_.erase(finished->sink);
    else
        sendMute(*requests.front());
}

std::optional<std::vector<ProcessID>> PulseAudioSystem::recordingProcesses() {
    const std::scoped_lock lock(loop_);
    // No value means that the answer is unknown; an empty list means that no recording process was
    // found.
    if (!connection_.context() || connection_.isStalled())
        return std::nullopt;
    using Processes = std::optional<std::vector<ProcessID>>;
    Processes processes(std::in_place);
    const auto onStream = [](pa_context*, const pa_source_output_info* stream, int status, void* result) {
        auto& found = *static_cast<Processes*>(result);
        // A negative status is an error and discards what was found so far. The end of the list
        // comes with a null stream and adds nothing.
        if (status < 0)
            found.reset();
        else if (const auto pid = stream ? recordingProcess(*stream) : std::nullopt)
            found->push_back(*pid);
    };
    const bool isAnswered = connection_.complete(
        pa_context_get_source_output_info_list(connection_.context(), onStream, &processes));
    return isAnswered ? processes : std::nullopt;
}

/// Connecting on demand lets a press soon after the server's return work, whenever the next retry is due.
/// The answer is what is known now: the main thread does not wait for the server.
std::unique_lock<PulseLoop> PulseAudioSystem::lockConnected() {
    std::unique_lock lock(loop_);
    connection_.connect();
    return lock;
}

void PulseAudioSystem::connectionChanged() {
    std::unique_lock lock(loop_);
    const Inputs current{connection_.sources().descriptions(), connection_.sources().defaultDevice(),
                         connection_.recoveryCount()};
    const bool isLost = connection_.isLost();
    const bool isConnected = connection_.context() != nullptr;
    // The state has been copied, so receivers of inputsChanged run without this lock.
    lock.unlock();

    // A link still being set up is neither lost nor connected, and leaves the delay as it is.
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
        // Cleared before connecting, so that the report of another failure can schedule the next
        // try. The waits run 1, 2, 4, 8, 16 and then 16 seconds, until a connection resets them.
        reconnect_.cancel();
        reconnectDelay_ = std::min(2 * reconnectDelay_, longestReconnectDelay);
        const std::scoped_lock lock(loop_);
        connection_.connect();
    });
}

} // namespace quillo
