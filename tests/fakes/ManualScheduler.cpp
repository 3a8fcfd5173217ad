/*
 * Runs posted tasks, serial queues and timers on the calling thread, under a clock that moves only
 * on request. Tasks of all queues wait in one ready list in order of arrival, each marked with its
 * queue, and takeFirst picks the earliest that the caller accepts. Timers live in a separate map
 * and run only from advance, which empties the ready list before each one. The mutex covers the
 * clock and the ready list, so other threads may post, but timers and held labels belong to the
 * test's thread.
 */
#include "fakes/ManualScheduler.h"

#include <algorithm>

namespace quillo::test {

class ManualScheduler::Queue final : public SerialQueue {
public:
    Queue(ManualScheduler& scheduler, std::string_view label) : label(label), scheduler_(scheduler) {}

    ~Queue() override {
        // Tasks still waiting are dropped without running, so that no entry in the ready list
        // points to a dead queue.
        while (takeNext())
            continue;
    }

    void async(Task task) override { scheduler_.enqueue(this, std::move(task)); }

    void drain() override {
        // Goes on until this queue is empty, including tasks added meanwhile; other queues' tasks
        // keep their places.
        while (const Task task = takeNext())
            task();
    }

    const std::string label;

private:
    Task takeNext() {
        return scheduler_.takeFirst([this](const Queue* queue) { return queue == this; });
    }

    ManualScheduler& scheduler_;
};

TimePoint ManualScheduler::now() const {
    const std::scoped_lock lock(mutex_);
    return now_;
}

void ManualScheduler::post(Task task) {
    enqueue(nullptr, std::move(task));
}

Cancellable ManualScheduler::after(Duration delay, Task task) {
    return addTimer(delay, Duration::zero(), std::move(task));
}

Cancellable ManualScheduler::every(Duration interval, Task task) {
    return addTimer(interval, interval, std::move(task));
}

std::unique_ptr<SerialQueue> ManualScheduler::makeQueue(std::string_view label) {
    return std::make_unique<Queue>(*this, label);
}

void ManualScheduler::runPending() {
    const auto mayRun = [this](const Queue* queue) { return !queue || !held_.contains(queue->label); };
    // Takes one task at a time and runs it after the lock is released, so a task may post more
    // work without a deadlock.
    while (const Task task = takeFirst(mayRun))
        task();
}

void ManualScheduler::advance(Duration duration) {
    const TimePoint end = now() + duration;
    while (true) {
        runPending();
        // Of timers due at the same moment the one made first wins, as the map is ordered by id
        // and min_element returns the first minimum.
        const auto next =
            std::ranges::min_element(*timers_, {}, [](const auto& entry) { return entry.second.due; });
        if (next == timers_->end() || next->second.due > end)
            break;
        // A copy, since the task may cancel its own timer while it runs; the shared pointer keeps
        // the task alive until it returns.
        const Timer timer = next->second;
        if (timer.interval == Duration::zero())
            timers_->erase(next);
        else
            next->second.due += timer.interval;
        setNow(timer.due);
        (*timer.task)();
    }
    setNow(end);
}

void ManualScheduler::holdQueue(const std::string& label) {
    held_.insert(label);
}

void ManualScheduler::releaseQueue(const std::string& label) {
    held_.erase(label);
}

Cancellable ManualScheduler::addTimer(Duration delay, Duration interval, Task task) {
    const int id = nextTimerID_++;
    timers_->emplace(id, Timer{now() + delay, interval, std::make_shared<Task>(std::move(task))});
    // The weak pointer makes cancelling harmless once the scheduler is gone.
    return Cancellable([timers = std::weak_ptr(timers_), id] {
        // Unlike erase, extract unlinks the entry before destroying it, so whatever the task owned
        // may cancel other timers as it dies.
        if (const auto alive = timers.lock())
            alive->extract(id);
    });
}

void ManualScheduler::enqueue(const Queue* queue, Task task) {
    const std::scoped_lock lock(mutex_);
    ready_.push_back({queue, std::move(task)});
}

Task ManualScheduler::takeFirst(const std::function<bool(const Queue*)>& isWanted) {
    const std::scoped_lock lock(mutex_);
    const auto found = std::ranges::find_if(ready_, isWanted, &Ready::queue);
    if (found == ready_.end())
        return nullptr;
    Task task = std::move(found->task);
    ready_.erase(found);
    return task;
}

void ManualScheduler::setNow(TimePoint moment) {
    const std::scoped_lock lock(mutex_);
    // The clock never goes back, even when a task calls advance itself and the outer call then
    // sets its own earlier end.
    now_ = std::max(now_, moment);
}

} // namespace quillo::test
