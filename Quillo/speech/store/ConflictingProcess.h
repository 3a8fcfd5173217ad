#pragma once

#include "platform/ProcessID.h"

#include <QString>

#include <map>
#include <vector>

namespace quillo {

/// Another program that was seen to start recording when the hotkey went down.
struct ConflictingProcess {
    ProcessID pid = 0;
    QString name;    ///< For the user.
    QString command; ///< The system's name for the process, which tells whether the pid is still its own.

    bool operator==(const ConflictingProcess&) const = default;
};

using ConflictingProcesses = std::vector<ConflictingProcess>;

/// By the raw value of the hotkey.
using KeyConflicts = std::map<QString, ConflictingProcesses>;

} // namespace quillo
