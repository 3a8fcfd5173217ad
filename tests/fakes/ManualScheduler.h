#pragma once

#include "base/Scheduler.h"

#include <deque>
#include <map>
#include <mutex>
#include <set>
#include <string>

namespace quillo::test {

/// A scheduler whose time stands still until a test moves it. Its serial queues have no threads: their tasks
/// run on the test's thread, in turn with the main queue's.
class ManualScheduler : public Scheduler {
public:
    TimePoint now() const override;
    void post(Task task) override;
    Cancellable after(Duration delay, Task task) override;
    Cancellable every(Duration interval, Task task) override;
    std::unique_ptr<SerialQueue> makeQueue(std::string_view label) override;

    /// Runs everything that is ready, and whatever that makes ready, without moving the clock.
    void runPending();

    /// Moves the clock, running each timer at its own moment and everything pending in between.
    void advance(Duration duration);

    /// While held, the queues with this label run nothing unless drained, as if a task were taking long.
    void holdQueue(const std::string& label);
    void releaseQueue(const std::string& label);

    /// Delayed work and timers that have yet to fire.
    std::size_t timerCount() const { return timers_->size(); }

private:
    class Queue;
    struct Ready {
        const Queue* queue; ///< Null for the main queue.
        Task task;
    };
    struct Timer {
        TimePoint due;
        Duration interval; ///< Zero for work that runs once.
        std::shared_ptr<Task> task;
    };

    Cancellable addTimer(Duration delay, Duration interval, Task task);
    void enqueue(const Queue* queue, Task task);
    Task takeFirst(const std::function<bool(const Queue*)>& isWanted);
    void setNow(TimePoint moment);

    mutable std::mutex mutex_; ///< For the two members that any thread may use: the clock and the ready list.
    TimePoint now_{1h};
    std::deque<Ready> ready_;

    std::set<std::string> held_;
    int nextTimerID_ = 0;
    const std::shared_ptr<std::map<int, Timer>> timers_ = std::make_shared<std::map<int, Timer>>();
};

} // namespace quillo::test
