#include "desktop/TestDisplay.h"

#include "linux/x11/Windows.h"
#include "support/WaitUntil.h"

#include <stdexcept>

namespace quillo::test {
TestDisplay::TestDisplay(const QString& screen)
    : server_("Xvfb", {"-displayfd", "1", "-screen", "0", screen, "-nolisten", "tcp", "-noreset"}),
      display_("DISPLAY", ':' + server_.waitForFirstLine()) {
    // It announces itself before it can manage windows; its start-up command runs once it can.
    windowManager_.emplace("openbox", QStringList{"--sm-disable", "--startup", "echo ready"});
    if (!waitUntil([this] { return windowManager_->output().contains("ready"); }))
        throw std::runtime_error("openbox did not start: " + windowManager_->errors().toStdString());
}

QString TestDisplay::waitForWindow(const QString& title) const {
    QString window;
    const bool found = waitUntil([&] {
        ChildProcess search("xdotool", {"search", "--onlyvisible", "--name", '^' + title + '$'});
        search.waitForExit();
        window = search.output().section('\n', 0, 0);
        return !window.isEmpty();
    });
    if (!found)
        throw std::runtime_error("no window is titled " + title.toStdString());
    return window;
}

void TestDisplay::focus(const QString& window) const {
    // Not xdotool's own --sync, which gives up in the moment between two active windows.
    run("xdotool", {"windowactivate", window});
    const x11::Connection connection;
    if (!waitUntil([&] { return x11::frontWindow(connection) == window.toUInt(); }))
        throw std::runtime_error("window " + window.toStdString() + " did not get the keyboard");
}

} // namespace quillo::test
