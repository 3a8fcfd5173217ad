/*
 * Chooses the button and the words shown beside each permission and beside the hotkey. The
 * functions keep no state: they read the current values of the permission center and the settings,
 * so the caller has to ask again after a change. Each tests its cases from the most decisive to
 * the least and returns at the first that fits, which makes the order of the tests part of the
 * behaviour. No notice means there is nothing to say.
 */
#include "settings/SettingsNotices.h"

#include "base/Translate.h"
#include "hud/components/AppName.h"
#include "hud/components/HotkeyLabels.h"
#include "permissions/PermissionCenter.h"
#include "speech/store/AppSettings.h"

namespace quillo {

namespace {

PermissionControl openSettingsControl(bool isGranted) {
    if (isGranted)
        return {PermissionControl::granted};
    return {PermissionControl::button, tr("打开系统设置允许")};
}

Notice systemPromptHint() {
    return {Notice::hint, tr("若弹出系统提示：点灰色的「打开系统设置」，再打开列表里「") + appDisplayName() +
                              tr("」右边的开关。")};
}

/// A grant may only show in a new process, so a user who has been to the pane is offered one.
Notice settingsPaneHint(const QString& text, bool wasAsked) {
    return {Notice::hint, text, wasAsked ? Notice::relaunchLink : Notice::noLink};
}

// None when the settings report no conflict for the chosen key. Otherwise one sentence names all
// the processes, as in 「A」、「B」.
std::optional<QString> keyConflictMessage(const AppSettings& settings) {
    const auto conflicts = settings.liveKeyConflicts(settings.hotkey.get());
    if (!conflicts)
        return std::nullopt;
    QStringList names;
    for (const ConflictingProcess& process : *conflicts)
        names.append("「" + process.name + "」");
    return tr("快捷键冲突：按住这个键时") + names.join("、") + tr("也开始录音。请换一个快捷键。");
}

// For a conflict that the system's own setting shows; `fnKeyAdvice` is for when nothing is known.
Notice fnUsageWarning(FnConflict conflict) {
    return {Notice::warning, fnConflictSentence(conflict) + tr("，请改为「不执行任何操作」。"),
            Notice::keyboardSettingsLink};
}

Notice fnKeyAdvice() {
    return {Notice::advice,
            tr("用 ") + hotkeyGlyphText(HotkeyChoice::fn) + tr(" 时，请把「按下 ") + globeText() +
                tr(" 键时」设为「不执行任何操作」。"),
            Notice::keyboardSettingsLink};
}

} // namespace

PermissionControl microphoneControl(const PermissionCenter& permissions) {
    if (permissions.microphoneGranted.get())
        return {PermissionControl::granted};
    // A restriction is not the user's to lift, so there is no button to press.
    if (permissions.microphoneRestricted.get())
        return {PermissionControl::nothing};
    return {PermissionControl::button, permissions.microphoneDenied.get() ? tr("打开系统设置") : tr("允许")};
}

PermissionControl accessibilityControl(const PermissionCenter& permissions) {
    return openSettingsControl(permissions.accessibilityGranted.get());
}

PermissionControl inputMonitoringControl(const PermissionCenter& permissions) {
    return openSettingsControl(permissions.inputMonitoringGranted.get());
}

std::optional<Notice> microphoneNotice(const PermissionCenter& permissions) {
    if (permissions.microphoneRestricted.get())
        return Notice{Notice::warning, tr("麦克风被「屏幕使用时间」或设备管理限制，请联系管理员。")};
    // A refusal counts only while access is not granted, so an outdated one leaves no warning
    // behind.
    if (permissions.microphoneDenied.get() && !permissions.microphoneGranted.get())
        return Notice{Notice::warning, tr("麦克风权限已被拒绝，请在系统设置里打开。")};
    return std::nullopt;
}

std::optional<Notice> accessibilityHelp(const PermissionCenter& permissions) {
    if (permissions.accessibilityGranted.get())
        return std::nullopt;
    // While the system's prompt has been shown, the steps start from that prompt and not from the
    // settings pane.
    if (permissions.systemPromptShown.get())
        return systemPromptHint();
    return settingsPaneHint(tr("在「辅助功能」列表里打开「") + appDisplayName() +
                                tr("」右边的开关。不开则听键可能受限，识别后请按 ⌘V 粘贴。"),
                            permissions.accessibilityAsked.get());
}

std::optional<Notice> inputMonitoringHelp(const PermissionCenter& permissions) {
    if (permissions.inputMonitoringGranted.get())
        return std::nullopt;
    // Accessibility already brings in the keys, so this permission is presented as optional, ahead
    // of any steps for granting it.
    if (permissions.accessibilityGranted.get())
        return Notice{Notice::hint, tr("当前已靠「辅助功能」收键；也可再打开输入监控。")};
    if (permissions.inputMonitoringPromptShown.get())
        return systemPromptHint();
    return settingsPaneHint(tr("在「输入监控」列表里打开「") + appDisplayName() +
                                tr("」右边的开关。若列表没有本 App，请优先开上面的「辅助功能」。"),
                            permissions.inputMonitoringAsked.get());
}

// Gives one notice at most. A key not yet chosen comes first, then for Fn the system's setting and
// an observed conflict, then other processes that use the key, and last the general advice for Fn.
std::optional<Notice> hotkeyNotice(const PermissionCenter& permissions, const AppSettings& settings) {
    if (!settings.hotkeyChosen.get()) {
        return Notice{Notice::hint, permissions.hotkeyAccessGranted.get()
                                        ? tr("选一个键，之后按住它说话。")
                                        : tr("先打开快捷键权限，再选一个键并按一下确认。")};
    }
    const bool isFn = settings.hotkey.get() == HotkeyChoice::fn;
    // The system's own setting outranks whatever Quillo has only observed.
    if (const auto& usage = permissions.systemFnUsage.get(); isFn && usage)
        return usage->conflict ? std::optional(fnUsageWarning(*usage->conflict)) : std::nullopt;
    if (const auto& seen = settings.fnConflict.get(); isFn && seen)
        return Notice{Notice::warning,
                      tr("快捷键冲突：") + fnConflictSentence(*seen) + tr("。请换一个快捷键。")};
    if (const auto message = keyConflictMessage(settings))
        return Notice{Notice::warning, *message};
    // Reached with Fn only when the system's setting is unknown and no conflict has been found.
    // Other keys need no advice.
    return isFn ? std::optional(fnKeyAdvice()) : std::nullopt;
}

} // namespace quillo
