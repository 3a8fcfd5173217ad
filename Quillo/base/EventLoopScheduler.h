#pragma once

#include "base/Scheduler.h"

#include <QObject>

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
    QObject context_;
};

} // namespace quillo
