/*
 * Runs the wizard's permissions step, in which the user grants hotkey access, picks a hotkey and
 * fills a practice field. Once access is there, the key counts as chosen and the practice field
 * gets the focus after a short delay. Leaving the step takes two turns: advanceFromPermissions()
 * checks the state and asks for the login item status, and the answer either finishes the wizard
 * or moves it to the launch step.
 */
#include "onboarding/OnboardingModel.h"

#include "permissions/PermissionCenter.h"
#include "platform/Desktop.h"
#include "speech/store/AppSettings.h"

namespace quillo {
namespace {

constexpr Duration focusDelayOnEntry = 300ms;
constexpr Duration focusDelayOnReturn = 200ms;

} // namespace

void OnboardingModel::applicationDidBecomeActive() {
    if (!hasAppeared_ || step_ != OnboardingStep::permissions)
        return;
    // Read anew before the check below, since the user may be coming back from the system
    // settings.
    permissions_.refresh();
    if (!permissions_.hotkeyAccessGranted.get())
        return;
    settings_.hotkeyChosen.set(true);
    focusPracticeAfter(focusDelayOnReturn);
}

void OnboardingModel::requestAccessibility() {
    permissions_.requestAccessibility();
}

void OnboardingModel::relaunchApp() {
    permissions_.relaunchApp();
}

void OnboardingModel::focusPractice() {
    practiceFocused.set(true);
}

void OnboardingModel::openHotkeyList() {
    choosingKey_ = true;
    changed.send();
}

void OnboardingModel::chooseHotkey(HotkeyChoice choice) {
    settings_.hotkey.set(choice);
    // Without access the key is stored but not yet marked as chosen; beginPracticeIfAllowed() does
    // that later.
    if (permissions_.hotkeyAccessGranted.get())
        settings_.hotkeyChosen.set(true);
}

void OnboardingModel::openKeyboardSettings() {
    platform_.desktop.openSettings(SettingsPane::keyboard);
}

void OnboardingModel::advanceFromPermissions() {
    if (!state().isPermissionsStepDone())
        return;
    settings_.hotkeyChosen.set(true);
    settings_.needsTryIt.set(false);
    settings_.refreshLaunchAtLoginStatus(lifetime_.guard(
        [this](const AppSettings::LoginItemReport& report) { applyLoginItemStatus(report.isEnabled); }));
}

void OnboardingModel::applyLoginItemStatus(bool isEnabled) {
    // A permission may have been withdrawn, and the wizard moved back, while the status was being read.
    if (step_ != OnboardingStep::permissions)
        return;
    if (isEnabled)
        finish(OnboardingLoginChoice::keepExisting);
    else
        moveToStep(OnboardingStep::launch);
}

void OnboardingModel::beginPracticeIfAllowed() {
    if (step_ != OnboardingStep::permissions || !permissions_.hotkeyAccessGranted.get())
        return;
    settings_.hotkeyChosen.set(true);
    // Text from an earlier visit would make practiceFilled() true at once, so it goes while a try
    // is still owed.
    if (settings_.needsTryIt.get())
        practice.set({});
    focusPracticeAfter(focusDelayOnEntry);
}

void OnboardingModel::focusPracticeAfter(Duration delay) {
    practiceFocus_ = platform_.scheduler.after(delay, [this] { focusPractice(); });
}

bool OnboardingModel::practiceFilled() const {
    // White space alone does not count as a dictation.
    return !practice.get().trimmed().isEmpty();
}

std::optional<FnConflict> OnboardingModel::fnConflict() const {
    const auto& usage = permissions_.systemFnUsage.get();
    return settings_.hotkey.get() == HotkeyChoice::fn && usage ? usage->conflict : std::nullopt;
}

} // namespace quillo
