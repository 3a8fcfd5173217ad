#pragma once

#include "base/Cancellable.h"
#include "base/Time.h"

#include <functional>
#include <memory>
#include <string_view>

namespace quillo {

using Task = std::function<void()>;

/// Runs tasks off the main thread, one at a time, in the order given.
/// Destroying it drops the tasks that have not begun and waits for the one that runs. Declared after the
/// members that its tasks use, it therefore lets them capture `this`.
class SerialQueue {
public:
    virtual ~SerialQueue() = default;

    /// Any thread.
    virtual void async(Task task) = 0;

    /// Returns once every task given so far has run. Any thread but the queue's own.
    virtual void drain() = 0;
};

/// The clock and the main queue. Every timing rule goes through it, so that tests can own the time.
class Scheduler {
public:
    virtual ~Scheduler() = default;

    /// Any thread.
    virtual TimePoint now() const = 0;

    /// Runs the task on a later turn of the main thread; tasks keep their order. Any thread.
    virtual void post(Task task) = 0;

    /// Runs the task once on the main thread, no earlier than the delay. Main thread.
    virtual Cancellable after(Duration delay, Task task) = 0;

    /// Runs the task on the main thread each time the interval has passed. Main thread.
    virtual Cancellable every(Duration interval, Task task) = 0;

    /// The label names the queue in a debugger and in tests. Main thread.
    virtual std::unique_ptr<SerialQueue> makeQueue(std::string_view label) = 0;
};

} // namespace quillo
