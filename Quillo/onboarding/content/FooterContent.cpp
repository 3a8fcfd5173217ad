#include "onboarding/content/FooterContent.h"

#include "base/Translate.h"
#include "hud/components/AppName.h"
#include "onboarding/MicLevelMonitor.h"

namespace quillo {
namespace {

std::optional<QString> microphoneHint(const OnboardingState& state) {
    if (!state.microphoneGranted)
        return tr("打开麦克风，%1才能听见你说话").arg(appDisplayName());
    if (state.micFailed)
        return tr("没能用上本机麦克风，可在菜单栏换设备后再试");
    if (!state.heardVoice)
        return tr("对着电脑说话，让音量条跳到 %1 格以上才能下一步").arg(MicLevelMonitor::heardBarCount);
    return std::nullopt;
}

std::optional<QString> permissionsHint(const OnboardingState& state) {
    if (!state.hotkeyAccessGranted)
        return tr("先打开辅助功能，才能试说");
    if (state.fnConflict)
        return tr("请先把「按下 🌐 键时」设为「不执行任何操作」，或换一个快捷键");
    if (!state.practiceFilled)
        return tr("按住快捷键试说，让右边输入框出现文字后再继续");
    return std::nullopt;
}

} // namespace

std::optional<QString> footerHint(const OnboardingState& state) {
    switch (state.step) {
    case OnboardingStep::mic: return microphoneHint(state);
    case OnboardingStep::permissions: return permissionsHint(state);
    case OnboardingStep::launch: break;
    }
    return std::nullopt;
}

std::vector<FooterButton> footerButtons(const OnboardingState& state) {
    std::vector<FooterButton> buttons;
    switch (state.step) {
    case OnboardingStep::mic:
        if (state.showMicDeviceButton)
            buttons.push_back({FooterButton::anotherMicrophone});
        buttons.push_back({FooterButton::next, state.footerArmed && state.isMicrophoneStepDone()});
        break;
    case OnboardingStep::permissions:
        if (!state.hotkeyAccessGranted && state.accessibilityAsked && !state.systemPromptShown)
            buttons.push_back({FooterButton::relaunch});
        buttons.push_back({FooterButton::next, state.footerArmed && state.isPermissionsStepDone()});
        break;
    case OnboardingStep::launch: buttons = {{FooterButton::declineLogin}, {FooterButton::acceptLogin}}; break;
    }
    return buttons;
}

QString footerButtonTitle(FooterButton::Kind kind) {
    switch (kind) {
    case FooterButton::anotherMicrophone: return tr("换个麦克风…");
    case FooterButton::relaunch: return tr("已打开开关仍未生效？重新打开应用");
    case FooterButton::next: return tr("下一步");
    case FooterButton::declineLogin: return tr("暂不开启");
    case FooterButton::acceptLogin: return tr("开机时启动");
    }
    return {};
}

} // namespace quillo
