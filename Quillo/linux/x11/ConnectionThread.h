#pragma once

#include "base/Scheduler.h"
#include "linux/system/FileDescriptor.h"
#include "linux/x11/Connection.h"

#include <chrono>
#include <deque>
#include <future>
#include <thread>

namespace quillo::x11 {

/// A thread that serves one connection, for events that other programs wait on and that must therefore not
/// wait for the main thread. It sleeps until there is an event or a task. From its start on, no other thread
/// may use the connection. Declared after the members that its handler and tasks use, it lets them capture
/// `this`.
class ConnectionThread {
public:
    using Handler = std::function<void(const xcb_generic_event_t&)>;

    ConnectionThread(std::string_view label, const Connection& connection, Handler handler);

    /// Runs the tasks that are left first.
    ~ConnectionThread();

    /// Tasks keep their order, except that one given on the thread itself runs at once. Any thread.
    void perform(Task task);

    /// Performs the task and waits for its result. Any thread.
    template <typename Work>
    auto call(Work work) {
        const auto task = std::make_shared<std::packaged_task<decltype(work())()>>(std::move(work));
        auto result = task->get_future();
        perform([task] { (*task)(); });
        return result.get();
    }

    /// Handles every event that the server has sent so far. For tasks.
    void catchUp();

    /// Handles events until one is awaited, which goes to no handler. False when the patience has run out
    /// or the connection has broken first. For tasks.
    bool awaitEvent(const std::function<bool(const xcb_generic_event_t&)>& isAwaited,
                    std::chrono::milliseconds patience);

private:
    void run();
    void handleEvents();
    Task takeTask();
    /// Until there is an event or a task, or the time is up.
    void sleep(std::optional<std::chrono::milliseconds> patience = std::nullopt);

    const Connection& connection_;
    const Handler handler_;
    const FileDescriptor wake_;
    std::mutex mutex_;
    std::deque<Task> tasks_;
    bool isClosing_ = false; ///< The thread's own.
    std::thread thread_;
};

} // namespace quillo::x11
