#include "linux/pulse/PulseLoop.h"

#include <QtGlobal>
#include <pulse/pulseaudio.h>

namespace quillo {

PulseLoop::PulseLoop() : loop_(q_check_ptr(pa_threaded_mainloop_new()), pa_threaded_mainloop_free) {
    pa_threaded_mainloop_set_name(loop_.get(), "sound-server");
    pa_threaded_mainloop_start(loop_.get());
}

PulseLoop::~PulseLoop() {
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

bool PulseLoop::waitUntil(const std::function<bool()>& condition, Duration limit) {
    // The library's own wait has no limit, so a timer on the loop ends it.
    struct Deadline {
        PulseLoop& loop;
        bool hasPassed = false;
    } deadline{*this};
    const auto pass = [](pa_mainloop_api*, pa_time_event*, const timeval*, void* userdata) {
        auto& passed = *static_cast<Deadline*>(userdata);
        passed.hasPassed = true;
        passed.loop.wakeWaiters();
    };
    timeval moment{};
    pa_timeval_add(pa_gettimeofday(&moment), limit / 1us);
    const std::unique_ptr<pa_time_event, void (*)(pa_time_event*)> timer(
        api()->time_new(api(), &moment, pass, &deadline), api()->time_free);

    while (!condition() && !deadline.hasPassed)
        pa_threaded_mainloop_wait(loop_.get());
    return condition();
}

void PulseLoop::wakeWaiters() {
    pa_threaded_mainloop_signal(loop_.get(), 0);
}

} // namespace quillo
