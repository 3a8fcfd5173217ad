/*
 * Brings a Quillo window forward in a chain of delayed attempts, and hands over to a new process
 * on relaunch. Each attempt first checks whether to stop, then raises a window and schedules the
 * next, passing its count and the first front process along in a FrontAttempt copy.
 */
#include "base/Translate.h"
#include "hud/components/Alert.h"
#include "permissions/PermissionCenter.h"
#include "platform/Desktop.h"
#include "platform/WindowSystem.h"
#include "platform/Workspace.h"

#include <QApplication>
#include <QWidget>

namespace quillo {
namespace {

constexpr auto firstFrontDelay = 150ms;
constexpr auto frontRetryDelay = 300ms;
constexpr int frontAttemptLimit = 4;

} // namespace

struct PermissionCenter::FrontAttempt {
    QPointer<QWidget> window;
    int number = 0;
    std::optional<ProcessID> frontProcess; ///< Who was in front at the first attempt.
};

void PermissionCenter::bringAppToFront(QWidget* window) {
    scheduleFrontAttempt({.window = window});
}

void PermissionCenter::scheduleFrontAttempt(const FrontAttempt& attempt) {
    // The four attempts come about 150, 450, 750 and 1050 ms after the call.
    const auto delay = attempt.number == 0 ? firstFrontDelay : frontRetryDelay;
    platform_.scheduler.after(delay, lifetime_.guard([this, attempt] { makeFrontAttempt(attempt); }))
        .detach();
}

void PermissionCenter::makeFrontAttempt(FrontAttempt attempt) {
    // An alert keeps the keyboard from every other window for as long as it is open.
    QWidget* wanted = QApplication::activeModalWidget();
    if (!wanted)
        wanted = attempt.window;
    const QWidget* active = QApplication::activeWindow();
    // Done once the wanted window is active, or any Quillo window when none is wanted.
    if (active && (!wanted || wanted == active))
        return;

    const auto front = platform_.workspace.frontApplication();
    // Applies from the second attempt on. If no application was in front at the first,
    // frontProcess stays empty and this never ends the chain.
    if (attempt.frontProcess && (!front || front->pid != attempt.frontProcess))
        return;
    if (attempt.number == 0 && front)
        attempt.frontProcess = front->pid;

    if (const auto shown = windowOrder_.shownWindows(); !shown.isEmpty()) {
        // The wanted window may be null, hidden or untitled, and then the most recently focused
        // one stands in.
        QWidget* window = shown.contains(wanted) ? wanted : shown.first();
        window->raise();
        platform_.windowSystem.activate(*window->windowHandle());
    }
    if (++attempt.number < frontAttemptLimit)
        scheduleFrontAttempt(attempt);
}

void PermissionCenter::relaunchApp() {
    const auto launched = platform_.desktop.launchSuccessor();
    if (launched) {
        platform_.desktop.terminate();
        return;
    }
    runAlert(platform_.windowSystem,
             {tr("没能重新打开"),
              tr("请先退出「Quillo官网版」，再手动打开一次。\n（%1）").arg(launched.error()),
              {tr("好")}});
}

} // namespace quillo
