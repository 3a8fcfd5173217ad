/*
 * Turns an OnboardingState into the words and flags that the wizard's header and cards display.
 * Nothing is stored here: each function computes its result from its arguments, so callers ask
 * again after a state change. The card builders leave the longer texts to helpers that test the
 * state's flags in order of priority and return at the first match.
 */
#include "onboarding/content/StepContent.h"

#include "base/Translate.h"
#include "hud/components/AppName.h"
#include "hud/components/HotkeyLabels.h"
#include "onboarding/MicLevelMonitor.h"

namespace quillo {
namespace {

// Translates first and then puts the app's name in place of %1, so the text passed in needs that
// marker and is looked up without the name.
QString namingApp(const char* text) {
    return tr(text).arg(appDisplayName());
}

// A restriction outranks a denial: with both flags set, the text sends the user to an
// administrator or Screen Time, not to the switch.
QString micPermissionDetail(const OnboardingState& state) {
    if (state.microphoneRestricted)
        return namingApp("这台 Mac 的麦克风被「屏幕使用时间」或单位的设备管理限制了，%1暂时用不了。"
                         "请联系管理员，或在「系统设置 › 屏幕使用时间 › 内容与隐私」里允许使用麦克风。");
    if (state.microphoneDenied)
        return namingApp("之前选过「不允许」，系统不会再弹窗询问。"
                         "点下面的按钮打开系统设置，把「%1」右边的开关打开。");
    return tr("点「允许」后系统会弹窗询问，再点弹窗里的「允许」。声音只在本机转成文字，不上传、不保存录音。");
}

// A restricted microphone gets no button at all, and the card then hides its button. The other two
// labels match the advice in micPermissionDetail, so change them together.
std::optional<QString> micPermissionButton(const OnboardingState& state) {
    if (state.microphoneRestricted)
        return std::nullopt;
    return state.microphoneDenied ? tr("打开系统设置") : tr("允许");
}

// A failure hides every other message, then comes the help text, then the wait for a device name.
QString micTestDetail(const OnboardingState& state) {
    constexpr int bars = MicLevelMonitor::heardBarCount;
    if (state.micFailed)
        return tr("没能使用本机麦克风。可先在菜单栏换设备，或暂时离开本页再回来。");
    if (state.showMicHelp)
        return tr("在打开的「声音 → 输入」里选好麦克风，回到这里再说几句。");
    if (state.deviceName.isEmpty())
        return tr("正在连接麦克风…请对着电脑说一句话，让右边音量条跳到 %1 格以上。").arg(bars);
    const QString builtInMark = state.usingBuiltIn ? tr("（本机内建，戴耳机也请对着电脑说）") : QString();
    // The call to arg binds to the last piece alone, so a percent sign in the device's name is
    // left as it is.
    return tr("正在使用：") + state.deviceName + builtInMark +
           tr(" 请说话，让音量条明显跳到 %1 格以上。").arg(bars);
}

// The prompt's own instructions win while systemPromptShown is set, even if accessibilityAsked is
// set too. With neither flag, the text explains what the access is for.
QString accessibilityDetail(const OnboardingState& state) {
    if (state.systemPromptShown)
        return namingApp("若弹出系统提示：点灰色的「打开系统设置」（别点蓝色「拒绝」），"
                         "再打开列表里「%1」的开关。");
    if (state.accessibilityAsked)
        return namingApp("在「系统设置 › 隐私与安全性 › 辅助功能」打开「%1」右边的开关；"
                         "列表里没有就点「+」添加。开好后回到本窗口，再按住快捷键试说。");
    return namingApp("点「打开系统设置允许」，在系统设置里打开「%1」的开关，再回到本窗口再按住快捷键试说。"
                     "用来收到快捷键并把识别结果贴进输入框，不记录你按了什么键。");
}

} // namespace

QString stepName(OnboardingStep step) {
    switch (step) {
    case OnboardingStep::mic: return tr("麦克风");
    case OnboardingStep::permissions: return tr("试说");
    case OnboardingStep::launch: return tr("开机");
    }
    return {};
}

// Compares the enumerators themselves, so they must be declared in the order in which the steps
// are shown. While permissions is current, mic then reads as done and launch as not started.
QString stepStatus(OnboardingStep step, OnboardingStep current) {
    if (step == current)
        return tr("当前");
    return step < current ? tr("已完成") : tr("未开始");
}

QString stepTitle(OnboardingStep step) {
    switch (step) {
    case OnboardingStep::mic: return tr("先打开麦克风");
    case OnboardingStep::permissions: return tr("授权并试说");
    case OnboardingStep::launch: return namingApp("开机自动启动%1？");
    }
    return {};
}

QString launchExplanation(HotkeyChoice hotkey) {
    // Passing both values in one call fills the two markers in a single pass, so a marker inside
    // the app's name would not be replaced in turn.
    return tr("登录后%1在菜单栏待命，按住 %2 随时说话；可随时在设置里关闭。")
        .arg(appDisplayName(), hotkeyShortName(hotkey));
}

StepCardContent micPermissionCard(const OnboardingState& state) {
    return {.title = namingApp("1. 允许%1使用麦克风"),
            .detail = micPermissionDetail(state),
            .done = state.microphoneGranted,
            .expanded = !state.microphoneGranted,
            .button = micPermissionButton(state),
            .doneLabel = tr("已开启")};
}

// Expands after the permission is granted, which is also when the permission card closes, so the
// two are not open together. It has no button, since speaking is what completes it.
StepCardContent micTestCard(const OnboardingState& state) {
    return {.title = tr("2. 说几句话，测试麦克风"),
            .detail = micTestDetail(state),
            .done = state.isMicrophoneStepDone(),
            .expanded = state.microphoneGranted && !state.heardVoice,
            .doneLabel = tr("已听到")};
}

StepCardContent accessibilityCard(const OnboardingState& state) {
    return {.title = namingApp("1. 允许%1在其他 App 前台时收到快捷键"),
            .detail = accessibilityDetail(state),
            .done = state.hotkeyAccessGranted,
            .expanded = !state.hotkeyAccessGranted,
            .button = tr("打开系统设置允许"),
            .doneLabel = tr("已开启")};
}

} // namespace quillo
