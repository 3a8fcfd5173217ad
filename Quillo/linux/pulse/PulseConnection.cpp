/*
 * Keeps the link to the PulseAudio server and bounds how long a caller waits for it. connect
 * starts a context, stateChanged reads the devices once it is ready or forgets them when it is
 * lost, and onChange_ tells the owner of the loss. Waits go through waitUntil, which marks a
 * silent server as stalled so that later waits fail at once. Callers hold the loop's lock.
 */
#include "linux/pulse/PulseConnection.h"

#include "linux/pulse/PulseLoop.h"

#include <pulse/pulseaudio.h>

#include <mutex>

namespace quillo {
namespace {

/// A healthy server needs a few milliseconds; one that is just being started with the login needs more.
constexpr auto connectionLimit = 2s;
constexpr auto answerLimit = 1s;

} // namespace

PulseConnection::PulseConnection(PulseLoop& loop, Task onChange)
    : loop_(loop), onChange_(std::move(onChange)) {}

PulseConnection::~PulseConnection() {
    // Closed here rather than with the members, because the lock is gone once this body ends.
    const std::scoped_lock lock(loop_);
    context_.reset();
}

void PulseConnection::close(pa_context* context) {
    // Disconnecting changes the state, so the callback goes first; otherwise closing would report
    // a loss.
    pa_context_set_state_callback(context, nullptr, nullptr);
    pa_context_disconnect(context);
    pa_context_unref(context);
}

void PulseConnection::connect() {
    if (!isLost())
        return;
    context_.reset(q_check_ptr(pa_context_new(loop_.api(), "Quillo")));
    pa_context_set_state_callback(
        context_.get(), [](pa_context*, void* self) { static_cast<PulseConnection*>(self)->stateChanged(); },
        this);
    if (pa_context_connect(context_.get(), nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) {
        context_.reset();
        // The owner hears of this failure too, and can plan another try.
        onChange_();
    }
}

void PulseConnection::connectAndWait() {
    connect();
    waitUntil([this] { return hasReadDevices_ || isLost(); }, connectionLimit);
}

void PulseConnection::abandon() {
    if (context_)
        pa_context_disconnect(context_.get());
    // Set last: disconnecting runs stateChanged, which sets the flag from the error code and would
    // overwrite it.
    isStalled_ = true;
}

bool PulseConnection::isLost() const {
    // A context that is still connecting counts as good, so connect does not replace it.
    return !context_ || !PA_CONTEXT_IS_GOOD(pa_context_get_state(context_.get()));
}

pa_context* PulseConnection::context() const {
    return context_ && pa_context_get_state(context_.get()) == PA_CONTEXT_READY ? context_.get() : nullptr;
}

void PulseConnection::stateChanged() {
    if (context()) {
        watchDevices();
    } else if (isLost()) {
        // A server that hung up may have a healthy successor; one that timed out is probably still there.
        isStalled_ = pa_context_errno(context_.get()) == PA_ERR_TIMEOUT;
        forgetDevices();
        loop_.wakeWaiters();
        onChange_();
    }
}

bool PulseConnection::waitUntil(const std::function<bool()>& condition, Duration limit) {
    if (condition())
        return true;
    // A silent server costs the full limit once: after one wait of a second, the next question
    // fails immediately.
    if (isStalled_)
        return false;
    if (loop_.waitUntil(condition, limit))
        return true;
    isStalled_ = true;
    // The answer to this will be the sign that the server is back.
    readDevices();
    return false;
}

bool PulseConnection::complete(pa_operation* request) {
    if (!request)
        return false;
    pa_operation_set_state_callback(
        request, [](pa_operation*, void* loop) { static_cast<PulseLoop*>(loop)->wakeWaiters(); }, &loop_);
    waitUntil([request] { return pa_operation_get_state(request) != PA_OPERATION_RUNNING; }, answerLimit);
    const bool isAnswered = pa_operation_get_state(request) == PA_OPERATION_DONE;
    // An unanswered request must not call back later, when the caller's result no longer exists.
    // For a finished one this does nothing.
    pa_operation_cancel(request);
    release(request);
    return isAnswered;
}

void PulseConnection::release(pa_operation* request) {
    if (request)
        pa_operation_unref(request);
}

} // namespace quillo
