#pragma once

#include "base/Lifetime.h"
#include "base/Scheduler.h"
#include "speech/store/ConflictingProcess.h"
#include "speech/store/HotkeyChoice.h"

#include <optional>
#include <set>

namespace quillo {

class AudioSystem;
class Workspace;

/// Finds other programs that start recording when the hotkey goes down. Main thread.
class MicContentionProbe {
public:
    MicContentionProbe(Scheduler& scheduler, AudioSystem& audio, Workspace& workspace);

    /// Returns at once. At most one result follows, 1.6 s later, and none if another probe has begun by then.
    void probe(HotkeyChoice hotkey);

    /// The programs are sorted by name. An empty list clears the hotkey of suspicion, so there is no result
    /// when nothing new was seen while something was recording already.
    std::function<void(HotkeyChoice hotkey, const ConflictingProcesses& processes)> onResult;

private:
    using ProcessSet = std::set<ProcessID>;

    void check();
    void conclude(HotkeyChoice hotkey, std::int64_t generation);
    std::optional<ProcessSet> snapshot() const;
    bool isSystemProcess(ProcessID pid, const QString& command) const;
    ConflictingProcesses describe(const ProcessSet& processes) const;

    Scheduler& scheduler_;
    AudioSystem& audio_;
    Workspace& workspace_;

    std::int64_t generation_ = 0;
    Cancellable firstCheck_;
    Cancellable lastCheck_;

    // On the queue only.
    std::optional<ProcessSet> baseline_; ///< None once a snapshot of this probe has failed.
    ProcessSet accumulated_;

    Lifetime lifetime_;
    const std::unique_ptr<SerialQueue> queue_;
};

} // namespace quillo
