/*
 * Works out what setup still needs and leads the wizard through it. nextOnboardingStep() derives
 * the step from settings and grants on each call, so a withdrawn grant makes finished setup
 * incomplete again. A step that is shown passes through onboardingStepChanged(), which fits the
 * hotkey hold, dictation suppression and model loading to it. Finishing stores the results and
 * flies the window to the menu bar, while closing it by hand only raises the question of quitting.
 */
#include "app/AppDelegate.h"
#include "app/windows/AppWindow.h"
#include "base/Translate.h"
#include "dictation/DictationCoordinator.h"
#include "hud/HUDController.h"
#include "hud/components/Alert.h"
#include "onboarding/OnboardingView.h"
#include "platform/Desktop.h"

#include <QScopedValueRollback>

namespace quillo {
namespace {

using Phase = DictationCoordinator::Phase;

// askWhetherToQuit() takes answer 0 as quitting, so the quit button must stay first in the list.
Alert quitQuestion(const Phase& phase) {
    QString explanation = tr("关闭设置向导将退出应用。之后可从启动台或「应用程序」再次打开。");
    if (phase.isDictating())
        explanation.prepend(tr("正在录音或识别，退出会丢弃这一句。") + "\n\n");
    return {tr("退出Quillo官网版？"), explanation, {tr("退出"), tr("取消")}};
}

} // namespace

// The order of the tests is the order of the steps. With the microphone verified, hotkey access
// granted and needsTryIt true, the result is permissions, even if onboardingDone is already set.
std::optional<OnboardingStep> AppDelegate::nextOnboardingStep() const {
    if (!permissions_.microphoneGranted.get() || !settings_.microphoneVerified.get())
        return OnboardingStep::mic;
    if (!permissions_.hotkeyAccessGranted.get() || settings_.needsTryIt.get())
        return OnboardingStep::permissions;
    if (!settings_.onboardingDone.get())
        return OnboardingStep::launch;
    return std::nullopt;
}

bool AppDelegate::isSetupIncomplete() const {
    return nextOnboardingStep().has_value();
}

void AppDelegate::showOnboarding(std::optional<OnboardingStep> step) {
    if (window(WindowKey::onboarding)) {
        // An open wizard is steered through the navigator, not rebuilt; without a step it stays on
        // its page.
        if (step)
            onboardingNavigator_.target.set(step);
        bringWindowToFront(WindowKey::onboarding);
        updateDictationSuppression();
        return;
    }
    // With no step asked for and setup complete, the wizard starts over at the microphone.
    const OnboardingStep first = step.value_or(nextOnboardingStep().value_or(OnboardingStep::mic));
    onboardingStepChanged(first);

    const auto makeView = [this, first] {
        return std::make_unique<OnboardingView>(
            platform_, permissions_, settings_, onboardingNavigator_, coordinator_->hud().model(),
            [this](OnboardingLoginChoice choice) { finishOnboarding(choice); },
            [this](OnboardingStep shown) { onboardingStepChanged(shown); }, first);
    };
    presentWindow(WindowKey::onboarding, tr("欢迎使用Quillo官网版"), makeView, Reveal::atOnce);
    window(WindowKey::onboarding)->shouldClose = [this] { return windowShouldClose(); };
    // applyOnboardingStep() has already made this call, but before the window existed, and
    // suppression depends on which windows are open.
    updateDictationSuppression();
    updateActivationPolicy();
    // Again, because a change of policy can cost a window the keyboard.
    bringWindowToFront(WindowKey::onboarding);
}

void AppDelegate::onboardingStepChanged(OnboardingStep step) {
    onboardingStep_ = step;
    applyOnboardingStep(step);
}

/// The hotkey is live only on the step with the practice dictation.
void AppDelegate::applyOnboardingStep(OnboardingStep step) {
    const bool isPractice = step == OnboardingStep::permissions;
    // Until setup has been finished once, entering the practice makes it required:
    // nextOnboardingStep() goes no further than this step while needsTryIt is true.
    if (isPractice && !settings_.onboardingDone.get())
        settings_.needsTryIt.setIfChanged(true);
    coordinator_->setHotkeyHeld(!isPractice || !permissions_.hotkeyAccessGranted.get());
    updateDictationSuppression();
    if (isPractice && permissions_.microphoneGranted.get())
        coordinator_->ensureModelLoaded();
}

void AppDelegate::reapplyOnboardingStep() {
    if (window(WindowKey::onboarding) && onboardingStep_)
        applyOnboardingStep(*onboardingStep_);
}

void AppDelegate::finishOnboarding(OnboardingLoginChoice choice) {
    // Only the microphone and the hotkey choice can send the user back. onboardingDone is set
    // further down, so refusing on just any remaining step would keep a first setup from ever
    // finishing.
    if (nextOnboardingStep() == OnboardingStep::mic) {
        showOnboarding(OnboardingStep::mic);
        return;
    }
    if (!settings_.hotkeyChosen.get()) {
        showOnboarding(OnboardingStep::permissions);
        return;
    }
    // Both flags are stored before the flight, because onboardingClosed() reads them through
    // isSetupIncomplete() when the window closes.
    settings_.needsTryIt.set(false);
    settings_.onboardingDone.set(true);
    applyLoginChoice(choice);
    flyWindowToMenuBar(WindowKey::onboarding, [this] { showSetupCompleteToast(); });
}

void AppDelegate::applyLoginChoice(OnboardingLoginChoice choice) {
    if (choice == OnboardingLoginChoice::enable) {
        // Consent is recorded before the request, so that loginItemFailed() can take it back
        // whenever the report arrives. With consent withdrawn, alignLoginItem() does not register
        // the item at the next launch.
        settings_.loginItemConsent.set(true);
        settings_.setLaunchAtLogin(true, [this](const auto& report) { loginItemFailed(report); });
    } else if (choice == OnboardingLoginChoice::disable) {
        settings_.loginItemConsent.set(false);
        settings_.setLaunchAtLogin(false, [](const auto&) {});
    }
}

void AppDelegate::loginItemFailed(const AppSettings::LoginItemReport& report) {
    if (report.error)
        settings_.loginItemConsent.set(false);
}

void AppDelegate::onboardingClosed() {
    onboardingStep_.reset();
    coordinator_->setHotkeyHeld(isSetupIncomplete());
    updateDictationSuppression();
    updateActivationPolicy();
}

/// The user cannot close the wizard, only quit.
bool AppDelegate::windowShouldClose() {
    // Posted, so that the close request has been refused and is over before the alert runs.
    if (!closingOnboardingProgrammatically_)
        post([this] { askWhetherToQuit(); });
    return closingOnboardingProgrammatically_;
}

void AppDelegate::askWhetherToQuit() {
    if (!window(WindowKey::onboarding) || isAskingWhetherToQuit_)
        return;
    // While the alert waits for its answer, another attempt to close can post this task again; the
    // flag turns it away.
    const QScopedValueRollback asking(isAskingWhetherToQuit_, true);
    bringWindowToFront(WindowKey::onboarding);
    const Alert question = quitQuestion(coordinator_->phase().get());
    if (runAlert(platform_.windowSystem, question, window(WindowKey::onboarding)) == 0)
        platform_.desktop.terminate();
}

} // namespace quillo
