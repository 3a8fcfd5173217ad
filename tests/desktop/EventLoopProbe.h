#pragma once

#include "base/Time.h"
#include "desktop/ChildProcess.h"

#include <QTemporaryDir>

namespace quillo::test {

/// Measures from inside how long a Qt program's main thread goes without a turn of its event loop: a library
/// preloaded into the program runs a timer on that thread and notes each turn that comes late.
class EventLoopProbe {
public:
    /// For the program's environment.
    ChildProcess::Environment environment() const;

    /// From now on, as far as `longestGap` is concerned.
    void reset();

    /// The longest wait between two turns that ended since the last `reset`. Waits, for as long as the
    /// program does not answer, until the probe has shown a sign of life since the call; none if it never
    /// does.
    std::optional<Duration> longestGap() const;

private:
    const QTemporaryDir folder_;
    qint64 since_ = 0; ///< Milliseconds since the epoch.
};

} // namespace quillo::test
