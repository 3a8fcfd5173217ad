/*
 * Runs libpulse's event loop on a thread of its own, with timers and limited waits on top. A
 * waiter sleeps with the lock released until `wakeWaiters` signals, then checks its condition
 * again. The limit is itself a timer that signals, so the loop must be running for a wait to end.
 */
#include "linux/pulse/PulseLoop.h"

#include <QtGlobal>
#include <pulse/pulseaudio.h>

namespace quillo {

PulseLoop::PulseLoop() : loop_(q_check_ptr(pa_threaded_mainloop_new()), pa_threaded_mainloop_free) {
    pa_threaded_mainloop_set_name(loop_.get(), "sound-server");
    pa_threaded_mainloop_start(loop_.get());
}

PulseLoop::~PulseLoop() {
    // This joins the thread, so the caller must not hold the lock.
    pa_threaded_mainloop_stop(loop_.get());
}

void PulseLoop::lock() {
    pa_threaded_mainloop_lock(loop_.get());
}

void PulseLoop::unlock() {
    pa_threaded_mainloop_unlock(loop_.get());
}

pa_mainloop_api* PulseLoop::api() const {
    return pa_threaded_mainloop_get_api(loop_.get());
}

Cancellable PulseLoop::after(Duration delay, Task task) {
    const auto run = [](pa_mainloop_api*, pa_time_event*, const timeval*, void* due) {
        // A copy, because the task may cancel its own timer.
        const Task copy = *static_cast<Task*>(due);
        copy();
    };
    timeval moment{};
    pa_timeval_add(pa_gettimeofday(&moment), delay / 1us);
    const auto due = std::make_shared<Task>(std::move(task));
    pa_time_event* timer = api()->time_new(api(), &moment, run, due.get());
    // The timer has only a raw pointer to the task, and capturing `due` keeps that valid.
    return Cancellable([this, timer, due] { api()->time_free(timer); });
}

bool PulseLoop::waitUntil(const std::function<bool()>& condition, Duration limit) {
    // The library's own wait has no limit.
    bool isOverdue = false;
    const Cancellable deadline = after(limit, [&] {
        isOverdue = true;
        wakeWaiters();
    });
    while (!condition() && !isOverdue)
        pa_threaded_mainloop_wait(loop_.get());
    // Asked once more, so a condition met just as the limit passes still counts.
    return condition();
}

void PulseLoop::wakeWaiters() {
    pa_threaded_mainloop_signal(loop_.get(), 0);
}

} // namespace quillo
