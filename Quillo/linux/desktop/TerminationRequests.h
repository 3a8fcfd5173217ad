#pragma once

#include "linux/system/FileDescriptor.h"

#include <QSocketNotifier>

#include <functional>

namespace quillo {

/// Turns SIGTERM, SIGINT, SIGHUP and the desktop's logout into an orderly end of the event loop, which no
/// window can refuse. One for the process.
class TerminationRequests final : public QObject {
public:
    TerminationRequests();
    ~TerminationRequests() override;

    /// Runs the event loop, then the shutdown, and returns the exit status. The shutdown also runs when
    /// the toolkit ends the process. The status is then 0 only if the X server has gone, as it does at a
    /// logout that nobody announced.
    int run(const std::function<void()>& shutdown);

private:
    bool eventFilter(QObject* watched, QEvent* event) override;

    const FileDescriptor wake_;
    QSocketNotifier notifier_;
};

} // namespace quillo
