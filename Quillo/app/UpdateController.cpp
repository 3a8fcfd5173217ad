/*
 * Fetches the update feed on request, has it verified and parsed, and compares the version found
 * with the installed one. Download errors and parse errors travel in the same Result, so one
 * method turns either into an alert.
 */
#include "app/UpdateController.h"

#include "base/Translate.h"
#include "hud/components/Alert.h"
#include "hud/components/AppName.h"
#include "platform/Desktop.h"
#include "platform/Downloads.h"

namespace quillo {

UpdateController::UpdateController(const Platform& platform, QByteArray publicKey)
    : platform_(platform), publicKey_(std::move(publicKey)) {}

void UpdateController::checkForUpdates() {
    if (check_)
        return;
    const QUrl feedURL(platform_.bundle.updateFeedURL);
    check_ =
        platform_.downloads.fetch(feedURL, UpdateFeed::maximumSize, [this](const Result<QByteArray>& feed) {
            tell(feed.and_then(
                [this](const QByteArray& bytes) { return UpdateFeed::read(bytes, publicKey_); }));
            // Comes after the alert, so a second request made while it is open still finds the
            // check running.
            check_.cancel();
        });
}

void UpdateController::tell(const Result<UpdateFeed::Release>& latest) const {
    WindowSystem& windows = platform_.windowSystem;
    if (!latest) {
        runAlert(windows, {tr("检查更新失败"), latest.error(), {tr("好")}});
        return;
    }

    const QString installed = platform_.bundle.shortVersion;
    const QString current = tr("当前版本是 %1。").arg(installed);
    // Normalising drops trailing zeros: 1.2 and 1.2.0 count as equal, where a plain comparison
    // would rank 1.2.0 higher.
    if (latest->version.normalized() <= QVersionNumber::fromString(installed).normalized()) {
        runAlert(windows, {tr("%1已是最新版本").arg(appDisplayName()), current, {tr("好")}});
        return;
    }

    const Alert offer{tr("%1有新版本 %2").arg(appDisplayName(), latest->version.toString()),
                      current,
                      {tr("前往下载"), tr("以后再说")}};
    if (runAlert(windows, offer) == 0 && !platform_.desktop.openURL(latest->page))
        runAlert(windows, {tr("无法打开浏览器"), tr("请访问 %1").arg(latest->page.toString()), {tr("好")}});
}

} // namespace quillo
