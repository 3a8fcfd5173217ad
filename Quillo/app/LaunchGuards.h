#pragma once

#include "base/Scheduler.h"
#include "platform/Platform.h"
#include "platform/Workspace.h"

// What start-up checks before it creates anything.

namespace quillo {

using RunningApplications = std::vector<RunningApplication>;

/// Warns when Quillo runs from its installation disk. False when the user chose to quit, which has then been
/// asked for, or when Quillo was asked to end while the alert was up.
bool confirmInstallLocation(const Platform& platform);

/// The other edition would compete for the hotkey and the microphone.
RunningApplications runningAppStoreEditions(Workspace& workspace);

/// Completes with those that still run, as soon as none does or the time is up.
Cancellable waitForTermination(const Platform& platform, RunningApplications applications, Duration timeout,
                               std::function<void(const RunningApplications&)> completion);

/// Asks them to quit and tells the user how that went. Completes either way, once the alert is dismissed;
/// never when Quillo is asked to end meanwhile.
Cancellable closeAppStoreEditions(const Platform& platform, const RunningApplications& editions,
                                  Task completion);

/// Says so when the hotkey cannot work on this desktop. False when Quillo was asked to end while it said so.
bool warnOfUnsupportedDesktop(const Platform& platform);

} // namespace quillo
