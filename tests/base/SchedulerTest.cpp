/*
 * Exercises the real scheduler with real threads and short real delays. Tasks run on a queue's own
 * thread and report back by posting to the main thread, where `waitUntil` turns the event loop
 * that delivers them.
 */
#include "base/EventLoopScheduler.h"
#include "base/Lifetime.h"
#include "support/Testing.h"
#include "support/WaitUntil.h"

#include <future>
#include <thread>

namespace quillo::test {
namespace {

using testing::ElementsAre;

TEST(EventLoopScheduler, QueueWorkRunsElsewhereAndReportsBackInOrder) {
    EventLoopScheduler scheduler;
    const auto queue = scheduler.makeQueue("test.work");
    const auto mainThread = std::this_thread::get_id();
    std::vector<int> reports;
    for (int number : {1, 2, 3}) {
        queue->async([&, number] {
            EXPECT_NE(std::this_thread::get_id(), mainThread);
            scheduler.post([&, number] {
                EXPECT_EQ(std::this_thread::get_id(), mainThread);
                reports.push_back(number);
            });
        });
    }
    queue->drain();
    // The tasks are done, but their posts wait for the main thread's event loop, which has not
    // turned yet.
    EXPECT_TRUE(reports.empty());
    ASSERT_TRUE(waitUntil([&] { return reports.size() == 3; }));
    EXPECT_THAT(reports, ElementsAre(1, 2, 3));
}

TEST(EventLoopScheduler, DestroyingAQueueWaitsForTheRunningTask) {
    EventLoopScheduler scheduler;
    auto queue = scheduler.makeQueue("test.work");
    std::promise<void> begun;
    bool finished = false;
    queue->async([&] {
        begun.set_value();
        std::this_thread::yield();
        finished = true;
    });
    // Makes sure the task has started, so that the reset meets a running task and not a waiting
    // one. `finished` can be a plain bool because the destructor waits for the task.
    begun.get_future().wait();
    queue.reset();
    EXPECT_TRUE(finished);
}

TEST(EventLoopScheduler, CancelledAndOrphanedWorkNeverRuns) {
    EventLoopScheduler scheduler;
    const auto fail = [] { ADD_FAILURE(); };
    scheduler.after(0s, fail).cancel();
    // The temporary `Lifetime` ends with this statement, before the event loop can run the guarded
    // call. Detaching keeps the timer itself, so only the guard can stop it.
    scheduler.after(0s, Lifetime().guard(fail)).detach();

    int ticks = 0;
    bool done = false;
    Cancellable timer;
    timer = scheduler.every(1ms, [&] {
        if (++ticks == 3) {
            timer.cancel();
            // Time for some twenty more ticks, had cancelling the timer from its own callback not
            // worked.
            scheduler.after(20ms, [&] { done = true; }).detach();
        }
    });
    ASSERT_TRUE(waitUntil([&] { return done; }));
    EXPECT_EQ(ticks, 3);
}

} // namespace
} // namespace quillo::test
