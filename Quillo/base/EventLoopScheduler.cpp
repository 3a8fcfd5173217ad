/*
 * Main-thread work runs from Qt's event loop. Posted tasks wait in a locked deque and each queued
 * event releases one of them, while delayed and repeating tasks get a QTimer parented to the same
 * context object. The Cancellable handed back stops and deletes that timer. Queues from
 * `makeQueue` run on threads of their own instead.
 */
#include "base/EventLoopScheduler.h"

#include "base/ThreadQueue.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>

namespace quillo {
namespace {

/// Slower timers may be moved a little, so that the system can wake once for several of them.
constexpr auto longestPreciseInterval = 2s;

Cancellable start(QTimer* timer, Duration interval) {
    const bool mayDrift = !timer->isSingleShot() && interval > longestPreciseInterval;
    timer->setTimerType(mayDrift ? Qt::CoarseTimer : Qt::PreciseTimer);
    // Rounding up keeps a task from running early: 1.2 ms becomes 2 ms. A negative interval counts
    // as zero.
    timer->start(std::chrono::ceil<std::chrono::milliseconds>(std::max(interval, Duration::zero())));
    // The QPointer turns null once a one-shot timer has deleted itself, so a late cancel does
    // nothing.
    return Cancellable([timer = QPointer(timer)] {
        if (timer) {
            timer->stop();
            timer->deleteLater();
        }
    });
}

} // namespace

void EventLoopScheduler::MainQueue::post(Task task) {
    const std::scoped_lock lock(mutex_);
    tasks_.push_back(std::move(task));
    QCoreApplication::postEvent(this, new QEvent(QEvent::User));
}

void EventLoopScheduler::MainQueue::customEvent(QEvent*) {
    std::unique_lock lock(mutex_);
    // Removed before it runs, so a nested event loop takes the next task, and run unlocked, so it
    // may post.
    const Task task = std::move(tasks_.front());
    tasks_.pop_front();
    lock.unlock();
    task();
}

TimePoint EventLoopScheduler::now() const {
    return std::chrono::steady_clock::now();
}

void EventLoopScheduler::post(Task task) {
    context_.post(std::move(task));
}

Cancellable EventLoopScheduler::after(Duration delay, Task task) {
    auto* timer = new QTimer(&context_);
    timer->setSingleShot(true);
    timer->callOnTimeout([timer, task = std::move(task)] {
        timer->deleteLater();
        task();
    });
    return start(timer, delay);
}

Cancellable EventLoopScheduler::every(Duration interval, Task task) {
    auto* timer = new QTimer(&context_);
    timer->callOnTimeout(std::move(task));
    return start(timer, interval);
}

std::unique_ptr<SerialQueue> EventLoopScheduler::makeQueue(std::string_view label) {
    return std::make_unique<ThreadQueue>(label);
}

} // namespace quillo
