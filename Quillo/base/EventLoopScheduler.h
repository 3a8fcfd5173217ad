#pragma once

#include "base/Scheduler.h"

#include <QObject>

#include <deque>
#include <mutex>

namespace quillo {

/// The real scheduler, on Qt's event loop. Its tasks also run while a menu or an alert is open.
class EventLoopScheduler final : public Scheduler {
public:
    TimePoint now() const override;
    void post(Task task) override;
    Cancellable after(Duration delay, Task task) override;
    Cancellable every(Duration interval, Task task) override;
    std::unique_ptr<SerialQueue> makeQueue(std::string_view label) override;

private:
    /// Holds the posted tasks itself and has Qt deliver only a bare event for each: a task handed to Qt may
    /// be destroyed, with all it has captured, on the thread that posted it.
    class MainQueue final : public QObject {
    public:
        void post(Task task);

    private:
        void customEvent(QEvent* event) override;

        std::mutex mutex_;
        std::deque<Task> tasks_;
    };

    MainQueue context_;
};

} // namespace quillo
