/*
 * One worker thread sleeps on a condition variable, takes tasks from the front of a locked deque
 * and runs them unlocked. Closing wins over waiting tasks, so destruction drops them and joins
 * after the current one.
 */
#include "base/ThreadQueue.h"

#include <pthread.h>

#include <future>
#include <string>

namespace quillo {

void nameCurrentThread(std::string_view label) {
    constexpr std::size_t longestName = 15;
    // Without a dot, `rfind` gives npos, and adding 1 wraps to 0, which keeps the whole label.
    // "app.warm-up" becomes "warm-up".
    const std::string name(label.substr(label.rfind('.') + 1, longestName));
    pthread_setname_np(pthread_self(), name.c_str());
}

ThreadQueue::ThreadQueue(std::string_view label)
    : thread_([this, label = std::string(label)] {
          nameCurrentThread(label);
          run();
      }) {}

ThreadQueue::~ThreadQueue() {
    {
        const std::scoped_lock lock(mutex_);
        // Set under the lock, so the worker cannot miss it between testing its condition and
        // falling asleep.
        isClosing_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

void ThreadQueue::async(Task task) {
    {
        const std::scoped_lock lock(mutex_);
        tasks_.push_back(std::move(task));
    }
    wake_.notify_one();
}

void ThreadQueue::drain() {
    const auto reached = std::make_shared<std::promise<void>>();
    const auto future = reached->get_future();
    // Shared, because a Task must be copyable and a promise is not.
    async([reached] { reached->set_value(); });
    future.wait();
}

void ThreadQueue::run() {
    while (true) {
        std::unique_lock lock(mutex_);
        wake_.wait(lock, [this] { return isClosing_ || !tasks_.empty(); });
        if (isClosing_)
            return;
        const Task task = std::move(tasks_.front());
        tasks_.pop_front();
        lock.unlock();
        task();
    }
}

} // namespace quillo
