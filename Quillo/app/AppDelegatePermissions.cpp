/*
 * Turns permission changes into state: flags that rested on a lost grant are cleared, an open
 * wizard moves to the step now due, and the hotkey and model are made ready once the grants allow
 * it. A gain of hotkey access is handled inside the change signal, the combined handling in a
 * posted task. The handlers use the coordinator and the cues, so both must exist before
 * subscribing.
 */
#include "app/AppDelegate.h"
#include "dictation/DictationCoordinator.h"

namespace quillo {

void AppDelegate::subscribeToPermissions() {
    cancellables_.push_back(permissions_.microphoneGranted.onChange(
        [this](bool) { post([this] { onMicrophoneGrantChanged(); }); }));
    cancellables_.push_back(permissions_.hotkeyAccessGranted.onChange([this](bool isGranted) {
        if (isGranted)
            onHotkeyAccessGranted();
    }));
    cancellables_.push_back(permissions_.accessibilityGranted.onChange([this](bool isGranted) {
        if (isGranted)
            onAccessibilityGranted();
    }));

    const auto deliverPermissions = [this] {
        // The values are captured when the change fires, so a loss quickly followed by a new grant
        // is still handled as a loss.
        post([this, hasMicrophone = permissions_.microphoneGranted.get(),
              hasHotkeyAccess = permissions_.hotkeyAccessGranted.get()] {
            onPermissionsChanged(hasMicrophone, hasHotkeyAccess);
        });
    };
    for (const Published<bool>* flag :
         {&permissions_.microphoneGranted, &permissions_.hotkeyAccessGranted, &settings_.hotkeyChosen})
        cancellables_.push_back(flag->onChange([deliverPermissions](bool) { deliverPermissions(); }));

    // Where setup is complete, this first delivery is what loads the model.
    deliverPermissions();
}

void AppDelegate::onMicrophoneGrantChanged() {
    coordinator_->applyRecorderSettings();
}

void AppDelegate::onPermissionsChanged(bool hasMicrophone, bool hasHotkeyAccess) {
    if (!hasMicrophone)
        settings_.microphoneVerified.setIfChanged(false);
    // Only the step from granted to withdrawn drops the choice; a repeated false leaves it alone.
    // The exchange stands first so that the new value is stored whatever it is.
    if (std::exchange(lastAccessibilityGranted_, hasHotkeyAccess) && !hasHotkeyAccess)
        settings_.hotkeyChosen.setIfChanged(false);
    const bool hasBoth = hasMicrophone && hasHotkeyAccess;
    if (settings_.onboardingDone.get() && !hasBoth)
        settings_.needsTryIt.set(true);

    updateActivationPolicy();
    if (hasBoth)
        coordinator_->ensureModelLoaded();

    const auto step = nextOnboardingStep();
    // When only the launch step is left, the wizard is not moved from here and keeps its page.
    if (window(WindowKey::onboarding) && step && step != OnboardingStep::launch)
        onboardingNavigator_.target.set(step);
    reapplyOnboardingStep();
}

void AppDelegate::onHotkeyAccessGranted() {
    coordinator_->rearmHotkey();
    bringSetupWindowToFront();
    reapplyOnboardingStep();
}

void AppDelegate::onAccessibilityGranted() {
    reapplyOnboardingStep();
    coordinator_->rearmHotkey();
    bringSetupWindowToFront();
}

void AppDelegate::bringSetupWindowToFront() {
    // With neither window open, bringWindowToFront() finds nothing under the settings key and
    // returns.
    bringWindowToFront(window(WindowKey::onboarding) ? WindowKey::onboarding : WindowKey::settings);
}

} // namespace quillo
