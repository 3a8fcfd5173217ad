#include "linux/pulse/PulseInputStream.h"

#include "linux/pulse/PulseConnection.h"
#include "linux/pulse/PulseLoop.h"

#include <pulse/pulseaudio.h>

#include <mutex>

namespace quillo {
namespace {

constexpr auto fragmentLength = 10ms;
constexpr auto shortestReadInterval = 4ms;

OpenFailure failed(const char* step, int error) {
    return {.isDeviceGone = error == PA_ERR_NOENTITY, .reason = QString("%1 %2").arg(step).arg(-error)};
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
    dropLink_.cancel();
    stream_.reset();
}

Result<void, OpenFailure> PulseInputStream::open(PulseConnection& connection) {
    if (connection.isStalled())
        return failure(failed("Start", PA_ERR_TIMEOUT));
    pa_context* context = connection.context();
    const pa_sample_spec format{.format = PA_SAMPLE_FLOAT32NE, .rate = source_.sampleRate, .channels = 1};
    stream_.reset(pa_stream_new(context, "Dictation", &format, nullptr));
    if (!stream_)
        return failure(failed("StreamFormat", pa_context_errno(context)));

    pa_stream* stream = stream_.get();
    pa_stream_set_state_callback(
        stream, [](pa_stream*, void* self) { static_cast<PulseInputStream*>(self)->stateChanged(); }, this);
    pa_stream_set_read_callback(
        stream,
        [](pa_stream*, std::size_t, void* self) { static_cast<PulseInputStream*>(self)->fragmentArrived(); },
        this);

    const pa_buffer_attr buffering{
        .maxlength = UINT32_MAX, // The server's choice.
        .fragsize = static_cast<std::uint32_t>(pa_usec_to_bytes(fragmentLength / 1us, &format))};
    const auto flags = static_cast<pa_stream_flags_t>(PA_STREAM_DONT_MOVE | PA_STREAM_ADJUST_LATENCY);
    if (pa_stream_connect_record(stream, qUtf8Printable(source_.description.uid), &buffering, flags) < 0)
        return failure(failed("Initialize", pa_context_errno(context)));
    return {};
}

std::optional<DeviceID> PulseInputStream::currentDevice() const {
    const std::scoped_lock lock(loop_);
    const pa_stream_state_t state = pa_stream_get_state(stream_.get());
    const bool isOnSource =
        state == PA_STREAM_CREATING ||
        (state == PA_STREAM_READY && pa_stream_get_device_index(stream_.get()) == source_.index);
    return isOnSource ? std::optional(source_.description.id) : std::nullopt;
}

std::optional<OpenFailure> PulseInputStream::refusal() const {
    const std::scoped_lock lock(loop_);
    return failure_;
}

/// A stream that fails once it has started has lost its source, which `currentDevice` tells.
void PulseInputStream::stateChanged() {
    const pa_stream_state_t state = pa_stream_get_state(stream_.get());
    if (state == PA_STREAM_READY)
        hasStarted_ = true;
    if (state != PA_STREAM_FAILED || hasStarted_)
        return;
    pa_context* context = pa_stream_get_context(stream_.get());
    const int error = pa_context_errno(context);
    failure_ = failed("Start", error);
    // The library has stopped waiting for the server. Should it wake up, it would start a stream that
    // nobody can close, so the link has to go; not from inside this callback, though.
    if (error == PA_ERR_TIMEOUT)
        dropLink_ = loop_.after(Duration::zero(), [context] { pa_context_disconnect(context); });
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
