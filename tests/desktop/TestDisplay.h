#pragma once

#include "desktop/ChildProcess.h"

namespace quillo::test {

/// A private X server with a window manager. DISPLAY names it while it exists.
class TestDisplay {
public:
    explicit TestDisplay(const QString& screen = "1280x800x24");

    /// Waits for a visible window with exactly this title and returns its id, in decimal.
    QString waitForWindow(const QString& title) const;

    /// Gives the window the keyboard and waits until it has it.
    void focus(const QString& window) const;

    ChildProcess& server() { return server_; }

private:
    ChildProcess server_;
    ScopedVariable display_;
    std::optional<ChildProcess> windowManager_;
};

} // namespace quillo::test
