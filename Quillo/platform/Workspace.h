#pragma once

#include "base/Signal.h"
#include "platform/ProcessID.h"

#include <QString>

#include <optional>
#include <vector>

namespace quillo {

struct RunningApplication {
    /// An application whose process is unknown has a negative number that stands for it.
    ProcessID pid = 0;
    QString identifier; ///< Empty when it has none.
    QString name;       ///< Empty when it has none.

    bool operator==(const RunningApplication&) const = default;
};

/// The other programs on the desktop. Main thread unless said otherwise.
class Workspace {
public:
    virtual ~Workspace() = default;

    virtual std::optional<RunningApplication> frontApplication() = 0;

    /// Any thread.
    virtual std::vector<RunningApplication> runningApplications() = 0;

    /// The processes that have a window on screen. Any thread.
    virtual std::vector<ProcessID> windowOwners() = 0;

    /// The system's name for any process; none when it no longer runs. Any thread.
    virtual std::optional<QString> processName(ProcessID pid) = 0;

    /// The whole name of the program that a process runs, to show: the system's name may be cut short.
    /// None when the process no longer runs. Any thread.
    virtual std::optional<QString> programName(ProcessID pid) = 0;

    virtual void activate(ProcessID application) = 0;

    /// Asks politely and returns at once.
    virtual void requestQuit(ProcessID application) = 0;

    virtual void hideOtherApplications() = 0;
    virtual void unhideAllApplications() = 0;

    /// Any thread.
    std::optional<RunningApplication> application(ProcessID pid) {
        for (auto& running : runningApplications()) {
            if (running.pid == pid)
                return std::move(running);
        }
        return std::nullopt;
    }

    Signal<const RunningApplication&> applicationLaunched;
    Signal<const RunningApplication&> applicationActivated;
    Signal<const RunningApplication&> applicationTerminated;
};

} // namespace quillo
