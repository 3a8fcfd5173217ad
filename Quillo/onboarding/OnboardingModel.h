#pragma once

#include "base/Lifetime.h"
#include "onboarding/MicLevelMonitor.h"
#include "onboarding/OnboardingState.h"
#include "platform/Platform.h"

#include <functional>
#include <vector>

namespace quillo {

class AppSettings;
class PermissionCenter;

/// The wizard's rules: what entering a step sets going, how it follows the permissions and the microphone
/// test, and what its buttons do. Main thread only.
class OnboardingModel {
public:
    OnboardingModel(const Platform& platform, PermissionCenter& permissions, AppSettings& settings,
                    OnboardingNavigator& navigator, std::function<void(OnboardingLoginChoice)> onFinish,
                    std::function<void(OnboardingStep)> onStepChange, OnboardingStep step);

    OnboardingState state() const;
    const MicLevelMonitor& mic() const { return mic_; }

    /// `state()` may have changed.
    Signal<> changed;

    /// The first appearance enters the step. A later one, of a window that was minimised for instance, only
    /// takes up the microphone test again, which never listens off screen.
    void appear();
    void disappear();

    void applicationDidBecomeActive();

    // The microphone step, in OnboardingModelMicrophone.cpp.

    void requestMicrophone();
    void chooseAnotherMicrophone();
    void advanceFromMicrophone();

    // The permissions step, in OnboardingModelPractice.cpp.

    /// Both are bound to the practice field, in both directions.
    Published<QString> practice;
    Published<bool> practiceFocused;

    void requestAccessibility();
    void relaunchApp();
    void focusPractice();
    void openHotkeyList();
    void chooseHotkey(HotkeyChoice choice);
    void openKeyboardSettings();
    void advanceFromPermissions();

    /// The launch step's answer.
    void finish(OnboardingLoginChoice choice);

private:
    void observe();
    void followNavigator(std::optional<OnboardingStep> target);
    void moveToStep(OnboardingStep step);
    void applyStep();
    void rearmFooter();

    void observeMicrophone();
    bool wantsMicTest() const;
    void updateMicTest(MicLevelMonitor::HeardVoice heardVoice);
    void startMicQuietWatch();
    void micQuietWatchFired();
    void resetMicHints();
    void setShowMicDeviceButton(bool isShown);

    void beginPracticeIfAllowed();
    void focusPracticeAfter(Duration delay);
    bool practiceFilled() const;
    std::optional<FnConflict> fnConflict() const;
    void applyLoginItemStatus(bool isEnabled);

    const Platform platform_;
    PermissionCenter& permissions_;
    AppSettings& settings_;
    OnboardingNavigator& navigator_;
    const std::function<void(OnboardingLoginChoice)> onFinish_;
    const std::function<void(OnboardingStep)> onStepChange_;

    OnboardingStep step_;
    MicLevelMonitor mic_;
    bool hasAppeared_ = false;
    bool isOnScreen_ = false;
    bool showMicHelp_ = false;
    bool showMicDeviceButton_ = false;
    bool choosingKey_ = false;
    bool footerArmed_ = true;

    Cancellable footerRearm_;
    Cancellable micQuietWatch_;
    Cancellable practiceFocus_;
    std::vector<Cancellable> subscriptions_;
    Lifetime lifetime_;
};

} // namespace quillo
