#pragma once

#include "base/Scheduler.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace quillo {

/// Names the calling thread after the last word of a dotted label, which is as much as the system keeps.
void nameCurrentThread(std::string_view label);

/// A serial queue on a thread of its own, which sleeps while there is nothing to do.
class ThreadQueue final : public SerialQueue {
public:
    explicit ThreadQueue(std::string_view label);
    ~ThreadQueue() override;

    void async(Task task) override;
    void drain() override;

private:
    void run();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Task> tasks_;
    bool isClosing_ = false;
    std::thread thread_;
};

} // namespace quillo
