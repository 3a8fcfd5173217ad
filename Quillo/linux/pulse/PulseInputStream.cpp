#include "linux/pulse/PulseInputStream.h"

#include "linux/pulse/PulseConnection.h"
#include "linux/pulse/PulseLoop.h"

#include <pulse/pulseaudio.h>

#include <mutex>

namespace quillo {
namespace {

constexpr auto fragmentLength = 10ms;
constexpr auto shortestReadInterval = 4ms;

/// Waking a sleeping sound card or switching a headset's profile can take the server more than a second.
constexpr auto openingLimit = 2s;

auto failed(const char* step, int error) {
    return failure(AudioSystem::OpenFailure{.isDeviceGone = error == PA_ERR_NOENTITY,
                                            .reason = QString("%1 %2").arg(step).arg(-error)});
}

void disconnectOnceReady(pa_stream* stream, void*) {
    if (pa_stream_get_state(stream) == PA_STREAM_READY)
        pa_stream_disconnect(stream);
}

void close(pa_stream* stream) {
    pa_stream_set_read_callback(stream, nullptr, nullptr);
    // A stream that the server has yet to confirm cannot be closed now, and would hold the microphone open.
    pa_stream_set_state_callback(stream, disconnectOnceReady, nullptr);
    disconnectOnceReady(stream, nullptr);
    pa_stream_unref(stream);
}

} // namespace

PulseInputStream::PulseInputStream(PulseLoop& loop, PulseDevice source, AudioSystem::BlockHandler handler)
    : loop_(loop), source_(std::move(source)), handler_(std::move(handler)), stream_(nullptr, close) {
    block_.reserve(AudioSystem::largestBlock);
}

PulseInputStream::~PulseInputStream() {
    const std::scoped_lock lock(loop_);
    delayedRead_.cancel();
    stream_.reset();
}

Result<void, AudioSystem::OpenFailure> PulseInputStream::open(PulseConnection& connection) {
    if (connection.isStalled())
        return failed("Start", PA_ERR_TIMEOUT);
    pa_context* context = connection.context();
    const pa_sample_spec format{.format = PA_SAMPLE_FLOAT32NE, .rate = source_.sampleRate, .channels = 1};
    stream_.reset(pa_stream_new(context, "Dictation", &format, nullptr));
    if (!stream_)
        return failed("StreamFormat", pa_context_errno(context));

    pa_stream* stream = stream_.get();
    pa_stream_set_state_callback(
        stream, [](pa_stream*, void* loop) { static_cast<PulseLoop*>(loop)->wakeWaiters(); }, &loop_);
    pa_stream_set_read_callback(
        stream,
        [](pa_stream*, std::size_t, void* self) { static_cast<PulseInputStream*>(self)->fragmentArrived(); },
        this);

    const pa_buffer_attr buffering{
        .maxlength = UINT32_MAX, // The server's choice.
        .fragsize = static_cast<std::uint32_t>(pa_usec_to_bytes(fragmentLength / 1us, &format))};
    const auto flags = static_cast<pa_stream_flags_t>(PA_STREAM_DONT_MOVE | PA_STREAM_ADJUST_LATENCY);
    if (pa_stream_connect_record(stream, qUtf8Printable(source_.description.uid), &buffering, flags) < 0)
        return failed("Initialize", pa_context_errno(context));

    const auto isSettled = [stream] { return pa_stream_get_state(stream) != PA_STREAM_CREATING; };
    if (!connection.waitUntil(isSettled, openingLimit))
        return failed("Start", PA_ERR_TIMEOUT);
    if (pa_stream_get_state(stream) != PA_STREAM_READY)
        return failed("Start", pa_context_errno(context));
    return {};
}

std::optional<DeviceID> PulseInputStream::currentDevice() const {
    const std::scoped_lock lock(loop_);
    const bool isOnSource = pa_stream_get_state(stream_.get()) == PA_STREAM_READY &&
                            pa_stream_get_device_index(stream_.get()) == source_.index;
    return isOnSource ? std::optional(source_.description.id) : std::nullopt;
}

/// After a hiccup of the machine the backlog comes as dozens of fragments at once, more than the receiver has
/// room for one by one. They are left to gather, and go on as a few large blocks.
void PulseInputStream::fragmentArrived() {
    if (delayedRead_)
        return;
    if (const Duration rest = nextReadAt_ - std::chrono::steady_clock::now(); rest > Duration::zero())
        delayedRead_ = loop_.after(rest, [this] { read(); });
    else
        read();
}

void PulseInputStream::read() {
    delayedRead_.cancel();
    const void* data = nullptr;
    std::size_t size = 0;
    while (pa_stream_peek(stream_.get(), &data, &size) == 0 && size > 0) {
        // A size without data is a hole in the recording.
        for (const float sample :
             std::span(static_cast<const float*>(data), data ? size / sizeof(float) : 0)) {
            block_.push_back(sample);
            if (block_.size() == AudioSystem::largestBlock)
                handOver();
        }
        pa_stream_drop(stream_.get());
    }
    handOver();
    nextReadAt_ = std::chrono::steady_clock::now() + shortestReadInterval;
}

void PulseInputStream::handOver() {
    if (!block_.empty())
        handler_(block_, sampleRate());
    block_.clear();
}

} // namespace quillo
