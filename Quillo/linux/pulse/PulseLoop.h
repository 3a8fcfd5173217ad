#pragma once

#include "base/Scheduler.h"

#include <functional>
#include <memory>

struct pa_mainloop_api;
struct pa_threaded_mainloop;

namespace quillo {

/// The thread on which libpulse talks to the sound server and runs its callbacks. It runs them with the lock
/// held, and any other thread must hold the lock (`std::scoped_lock lock(loop)`) to touch a libpulse object.
class PulseLoop {
public:
    PulseLoop();
    ~PulseLoop();

    void lock();
    void unlock();

    pa_mainloop_api* api() const;

    /// Runs the task once on the loop. The lock must be held for this, and for cancelling it.
    Cancellable after(Duration delay, Task task);

    /// With the lock held, on any thread but the loop's: gives the lock up until the condition holds or the
    /// limit has passed, and says whether it holds. It looks again at each `wakeWaiters`.
    bool waitUntil(const std::function<bool()>& condition, Duration limit);
    void wakeWaiters();

private:
    const std::unique_ptr<pa_threaded_mainloop, void (*)(pa_threaded_mainloop*)> loop_;
};

} // namespace quillo
