#include "onboarding/OnboardingModel.h"

#include "permissions/PermissionCenter.h"
#include "speech/store/AppSettings.h"

namespace quillo {
namespace {

/// Long enough that the second half of a double click does not pass the next step too.
constexpr Duration footerRearmDelay = 450ms;

} // namespace

OnboardingModel::OnboardingModel(const Platform& platform, PermissionCenter& permissions,
                                 AppSettings& settings, OnboardingNavigator& navigator,
                                 std::function<void(OnboardingLoginChoice)> onFinish,
                                 std::function<void(OnboardingStep)> onStepChange, OnboardingStep step)
    : platform_(platform),
      permissions_(permissions),
      settings_(settings),
      navigator_(navigator),
      onFinish_(std::move(onFinish)),
      onStepChange_(std::move(onStepChange)),
      step_(step),
      mic_(platform.scheduler, platform.audio, platform.machine) {}

OnboardingState OnboardingModel::state() const {
    return {.step = step_,
            .footerArmed = footerArmed_,
            .microphoneGranted = permissions_.microphoneGranted.get(),
            .microphoneDenied = permissions_.microphoneDenied.get(),
            .microphoneRestricted = permissions_.microphoneRestricted.get(),
            .heardVoice = mic_.heardVoice().get(),
            .micFailed = mic_.failed().get(),
            .deviceName = mic_.deviceName(),
            .usingBuiltIn = mic_.usingBuiltIn(),
            .showMicHelp = showMicHelp_,
            .showMicDeviceButton = showMicDeviceButton_,
            .hotkeyAccessGranted = permissions_.hotkeyAccessGranted.get(),
            .accessibilityAsked = permissions_.accessibilityAsked.get(),
            .systemPromptShown = permissions_.systemPromptShown.get(),
            .hotkey = settings_.hotkey.get(),
            .fnConflict = fnConflict(),
            .choosingKey = choosingKey_,
            .practiceFilled = practiceFilled()};
}

void OnboardingModel::appear() {
    if (std::exchange(isOnScreen_, true))
        return;
    if (std::exchange(hasAppeared_, true)) {
        updateMicTest(MicLevelMonitor::HeardVoice::keep);
        return;
    }
    permissions_.pollFast();
    observe();
    applyStep();
}

void OnboardingModel::disappear() {
    isOnScreen_ = false;
    micQuietWatch_.cancel();
    mic_.stop();
}

void OnboardingModel::finish(OnboardingLoginChoice choice) {
    onFinish_(choice);
}

void OnboardingModel::observe() {
    // Every assignment, because a target that an earlier wizard left behind may be asked for again.
    subscriptions_.push_back(navigator_.target.onSet([this](auto target) { followNavigator(target); }));
    subscriptions_.push_back(
        permissions_.hotkeyAccessGranted.onChange([this](bool) { beginPracticeIfAllowed(); }));
    observeMicrophone();

    const auto announce = [this](const auto&...) { changed.send(); };
    subscriptions_.push_back(permissions_.changed.connect(announce));
    subscriptions_.push_back(settings_.hotkey.onChange(announce));
    subscriptions_.push_back(mic_.changed.connect(announce));
    subscriptions_.push_back(practice.onChange(announce));
}

void OnboardingModel::followNavigator(std::optional<OnboardingStep> target) {
    if (!target)
        return;
    navigator_.target.set(std::nullopt);
    if (*target < step_)
        moveToStep(*target);
}

void OnboardingModel::moveToStep(OnboardingStep step) {
    onStepChange_(step);
    if (std::exchange(step_, step) != step)
        applyStep();
}

void OnboardingModel::applyStep() {
    footerArmed_ = false;
    footerRearm_ = platform_.scheduler.after(footerRearmDelay, [this] { rearmFooter(); });
    onStepChange_(step_);
    updateMicTest(MicLevelMonitor::HeardVoice::keep);
    beginPracticeIfAllowed();
    choosingKey_ = false;
    changed.send();
}

void OnboardingModel::rearmFooter() {
    footerArmed_ = true;
    changed.send();
}

} // namespace quillo
