/*
 * Runs one thread that takes turns between a connection's events and queued tasks. `run` empties
 * the event queue, performs one task, and sleeps when there is none. `perform` adds tasks under
 * the mutex and raises the eventfd, which `sleep` polls together with the connection's socket.
 */
#include "linux/x11/ConnectionThread.h"

#include "base/ThreadQueue.h"

#include <poll.h>
#include <sys/eventfd.h>

namespace quillo::x11 {
namespace {

thread_local const ConnectionThread* currentThread = nullptr;

} // namespace

ConnectionThread::ConnectionThread(std::string_view label, const Connection& connection, Handler handler)
    : connection_(connection),
      handler_(std::move(handler)),
      wake_(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)),
      thread_([this, label = std::string(label)] {
          nameCurrentThread(label);
          currentThread = this;
          run();
      }) {}

ConnectionThread::~ConnectionThread() {
    // Set by a task at the back of the queue, the flag needs no lock, and the tasks before it
    // still run.
    perform([this] { isClosing_ = true; });
    thread_.join();
}

void ConnectionThread::perform(Task task) {
    // If it were queued here, a task that `call` waits for on this thread would never get its
    // turn.
    if (currentThread == this)
        return task();
    const std::scoped_lock lock(mutex_);
    tasks_.push_back(std::move(task));
    eventfd_write(wake_.get(), 1);
}

void ConnectionThread::catchUp() {
    // The reply follows all events that the server sent before it, so by then they are in XCB's
    // queue.
    connection_.ask(xcb_get_input_focus, xcb_get_input_focus_reply);
    handleEvents();
}

bool ConnectionThread::awaitEvent(const std::function<bool(const xcb_generic_event_t&)>& isAwaited,
                                  std::chrono::milliseconds patience) {
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + patience;
    while (connection_.isOpen()) {
        xcb_flush(connection_.get());
        if (const Owned<xcb_generic_event_t> event(xcb_poll_for_event(connection_.get())); event) {
            if (isAwaited(*event))
                return true;
            handler_(*event);
            continue;
        }
        // Rounded up, since 0.4 ms cut to 0 would end the wait too early.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
        if (left <= 0ms)
            return false;
        sleep(left);
    }
    return false;
}

void ConnectionThread::run() {
    while (!isClosing_) {
        handleEvents();
        if (const Task task = takeTask())
            task();
        else
            sleep();
    }
}

/// Leaves nothing unsent and nothing unread in XCB's buffers, where `poll` would not see it.
void ConnectionThread::handleEvents() {
    while (true) {
        xcb_flush(connection_.get());
        const Owned<xcb_generic_event_t> event(xcb_poll_for_event(connection_.get()));
        if (!event)
            return;
        handler_(*event);
    }
}

Task ConnectionThread::takeTask() {
    const std::scoped_lock lock(mutex_);
    if (tasks_.empty())
        return nullptr;
    Task task = std::move(tasks_.front());
    tasks_.pop_front();
    return task;
}

void ConnectionThread::sleep(std::optional<std::chrono::milliseconds> patience) {
    // `poll` skips a negative descriptor, whereas a broken connection's socket could wake it again
    // and again.
    const int socket = connection_.isOpen() ? xcb_get_file_descriptor(connection_.get()) : -1;
    std::array sources{pollfd{.fd = wake_.get(), .events = POLLIN}, pollfd{.fd = socket, .events = POLLIN}};
    poll(sources.data(), sources.size(), patience ? static_cast<int>(patience->count()) : -1);
    eventfd_t count = 0;
    // Sets the counter back to 0, or the next `poll` would return at once. It does not block when
    // the socket was what woke the thread.
    eventfd_read(wake_.get(), &count);
}

} // namespace quillo::x11
