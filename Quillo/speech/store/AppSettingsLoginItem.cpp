/*
 * Reads and changes the login item on a serial queue, so requests run one after another and the
 * caller does not wait. Outcomes are posted back through the scheduler, either as the
 * `loginItemDidChange` signal or as a report to a completion. Two counters, raised when a request
 * is made, tell whether a newer one has overtaken it by the time its report arrives.
 */
#include "speech/store/AppSettings.h"

#include "base/Log.h"
#include "base/Translate.h"
#include "platform/LoginItem.h"

namespace quillo {

QString AppSettings::loginItemApprovalMessage() {
    return tr("需要在「系统设置 → 通用 → 登录项」中允许Quillo官网版");
}

void AppSettings::registerLoginItem() {
    loginItemQueue_->async([this] {
        if (isRegistered(platform_.loginItem.status()))
            return;
        // A failure is only logged; the change is announced either way.
        if (const auto result = platform_.loginItem.registerItem(); !result)
            logLine("登录项注册失败: " + result.error());
        announceLoginItemChange();
    });
}

void AppSettings::unregisterLoginItem() {
    loginItemQueue_->async([this] {
        // One registered for another copy was left by an earlier installation just as well.
        if (platform_.loginItem.status() == LoginItem::Status::notRegistered)
            return;
        // The user asked for nothing, so there is nobody to tell of a failure.
        std::ignore = platform_.loginItem.unregisterItem();
        announceLoginItemChange();
    });
}

void AppSettings::setLaunchAtLogin(bool enabled, LoginItemCompletion completion) {
    // Raising both counters lets a toggle overtake pending refreshes as well as earlier toggles. A
    // refresh raises only the status counter, so it never silences a toggle: if toggle 3 is
    // followed by a refresh, the toggle counter is still 3 and both completions run.
    ++loginStatusGeneration_;
    const auto request = ++loginToggleGeneration_;
    loginItemQueue_->async([this, enabled, request, completion = std::move(completion)] {
        LoginItem& item = platform_.loginItem;
        std::optional<QString> error;
        auto status = item.status();
        // Nothing is called when the item is already as wanted; the report then carries the
        // current status and no error.
        if (isRegistered(status) != enabled) {
            if (const auto result = enabled ? item.registerItem() : item.unregisterItem(); !result) {
                error = result.error();
                logLine(QString(enabled ? "开启" : "关闭") + "登录项失败: " + *error);
            }
            // Read again after success and failure alike, so the report shows where the item
            // really stands and not what was asked for.
            status = item.status();
        }
        reportLoginItem(status, error, loginToggleGeneration_, request, completion);
    });
}

void AppSettings::refreshLaunchAtLoginStatus(LoginItemCompletion completion) {
    const auto request = ++loginStatusGeneration_;
    loginItemQueue_->async([this, request, completion = std::move(completion)] {
        reportLoginItem(platform_.loginItem.status(), std::nullopt, loginStatusGeneration_, request,
                        completion);
    });
}

void AppSettings::announceLoginItemChange() {
    platform_.scheduler.post(lifetime_.guard([this] { loginItemDidChange.send(); }));
}

/// Runs on the queue; the counter is read only once the report is back on the main thread.
void AppSettings::reportLoginItem(LoginItem::Status status, std::optional<QString> error,
                                  const std::int64_t& counter, std::int64_t request,
                                  LoginItemCompletion completion) {
    const LoginItemReport report{isRegistered(status), status == LoginItem::Status::requiresApproval,
                                 std::move(error)};
    // `counter` refers to a member of the settings, so the task must not run after they are gone;
    // hence the guard.
    platform_.scheduler.post(lifetime_.guard([&counter, request, report, completion = std::move(completion)] {
        if (counter == request)
            completion(report);
    }));
}

} // namespace quillo
