/*
 * Turns start-up conditions that would trouble the user into alerts and hands the answers back to
 * the caller. The install check and the desktop warning return whether to carry on. For other
 * editions, quit requests go out first, then a timer polls until none is left or time is up, and a
 * final alert reports the result. An alert that closes without a chosen button stops the sequence,
 * since Quillo is then ending.
 */
#include "app/LaunchGuards.h"

#include "base/Translate.h"
#include "hud/components/Alert.h"
#include "platform/Bundle.h"
#include "platform/Desktop.h"
#include "platform/Permissions.h"

namespace quillo {
namespace {

constexpr const char* appStoreIdentifier = "com.tarnwick.quillo";
constexpr auto quitTimeout = 2s;
constexpr auto terminationCheckInterval = 50ms;

Alert installLocationAlert() {
    return {tr("请先把「Quillo官网版」拖到「应用程序」文件夹"),
            tr("现在是直接从安装盘里打开的。"
               "在这里授权的麦克风、辅助功能和开机启动，拖进「应用程序」后都要重新设置。\n\n"
               "请退出，把它拖进「应用程序」文件夹，再从那里打开。"),
            {tr("退出"), tr("仍然继续")}};
}

Alert editionClosedAlert() {
    return {tr("已关闭 App Store 版Quillo"), tr("两个版本不能同时运行，已优先保留官网版。"), {tr("好")}};
}

Alert editionStillRunsAlert() {
    return {tr("无法自动关闭 App Store 版Quillo"),
            tr("请先点菜单栏里 App Store 版Quillo的图标，选「退出Quillo」，再继续用官网版。"
               "两个版本会抢同一个快捷键和麦克风。"),
            {tr("好")}};
}

} // namespace

// Goes by the path alone: macOS mounts disk images under /Volumes/ and runs a quarantined app from
// a temporary copy under AppTranslocation.
bool confirmInstallLocation(const Platform& platform) {
    const QString& path = platform.bundle.path;
    if (!path.startsWith("/Volumes/") && !path.contains("/AppTranslocation/"))
        return true;
    const auto chosen = runAlert(platform.windowSystem, installLocationAlert());
    if (chosen == 1)
        return true;
    // Tests that there is an answer, not its value: quitting is button 0, and no answer means
    // Quillo is already ending.
    if (chosen)
        platform.desktop.terminate();
    return false;
}

RunningApplications runningAppStoreEditions(Workspace& workspace) {
    RunningApplications applications = workspace.runningApplications();
    std::erase_if(applications, [](const auto& running) { return running.identifier != appStoreIdentifier; });
    return applications;
}

Cancellable waitForTermination(const Platform& platform, RunningApplications applications, Duration timeout,
                               std::function<void(const RunningApplications&)> completion) {
    const TimePoint deadline = platform.scheduler.now() + timeout;
    const auto timer = std::make_shared<Cancellable>();
    // Refers to the timer without owning it; the Cancellable returned below holds the ownership.
    auto check = [platform, deadline, &timer = *timer, remaining = std::move(applications),
                  completion = std::move(completion)]() mutable {
        std::erase_if(remaining,
                      [&](const auto& running) { return !platform.workspace.application(running.pid); });
        // An empty list ends the wait early. Otherwise a limit of 2 s leaves room for about 40
        // checks, 50 ms apart, and whatever still runs is passed on.
        if (remaining.empty() || platform.scheduler.now() >= deadline) {
            timer.cancel();
            completion(remaining);
        }
    };
    *timer = platform.scheduler.every(terminationCheckInterval, std::move(check));
    return Cancellable([timer] { timer->cancel(); });
}

Cancellable closeAppStoreEditions(const Platform& platform, const RunningApplications& editions,
                                  Task completion) {
    for (const RunningApplication& edition : editions)
        platform.workspace.requestQuit(edition.pid);
    auto report = [platform, completion = std::move(completion)](const RunningApplications& remaining) {
        const Alert outcome = remaining.empty() ? editionClosedAlert() : editionStillRunsAlert();
        if (runAlert(platform.windowSystem, outcome))
            completion();
    };
    return waitForTermination(platform, editions, quitTimeout, std::move(report));
}

bool warnOfUnsupportedDesktop(const Platform& platform) {
    const auto notice = platform.permissions.unsupportedDesktopNotice();
    return !notice || runAlert(platform.windowSystem, {tr("快捷键在当前桌面上无法使用"), *notice, {tr("好")}})
                          .has_value();
}

} // namespace quillo
