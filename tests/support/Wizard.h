/*
 * Builds the onboarding view over a fake platform, so that a test can open it at a step, feed it
 * sound and change permissions, then check the two vectors that its callbacks fill.
 */
#pragma once

#include "fakes/FakePlatform.h"
#include "hud/HUDModel.h"
#include "onboarding/OnboardingModel.h"
#include "onboarding/OnboardingView.h"
#include "permissions/PermissionCenter.h"
#include "speech/store/AppSettings.h"

namespace quillo::test {

/// The wizard on the in-memory platform, with everything granted and a record of its two callbacks.
struct Wizard : FakePlatform {
    Wizard() { desktop.reducedMotion = true; }

    // Opening again builds the new view before the old one is destroyed, and both records carry
    // on.
    void open(OnboardingStep step) {
        permissionCenter.refresh();
        view = std::make_unique<OnboardingView>(
            platform, permissionCenter, settings, navigator, hud,
            [this](OnboardingLoginChoice choice) { finishes.push_back(choice); },
            [this](OnboardingStep entered) { steps.push_back(entered); }, step);
        view->show();
    }

    OnboardingModel& model() const { return view->model(); }

    /// A moment of sound at that RMS. 0.01 is just loud enough.
    void speak(float rms = 0.1F) {
        scheduler.advance(50ms);
        // A constant signal has its own value as RMS, so 160 samples of 0.1 measure 0.1.
        audio.deliver(Samples(160, rms));
        scheduler.runPending();
    }

    void setMicrophoneAccess(MicrophoneAccess access) {
        permissions.microphoneAccess = access;
        permissionCenter.refresh();
    }

    // Moves both permissions together. To grant just one, set its field and refresh.
    void setHotkeyAccess(bool isGranted) {
        permissions.accessibility = isGranted;
        permissions.inputMonitoring = isGranted;
        permissionCenter.refresh();
    }

    AppSettings settings{platform};
    PermissionCenter permissionCenter{platform};
    OnboardingNavigator navigator;
    HUDModel hud;
    std::vector<OnboardingLoginChoice> finishes;
    std::vector<OnboardingStep> steps;
    // Declared last and so destroyed first, before the objects it was built with and the records
    // its callbacks write to.
    std::unique_ptr<OnboardingView> view;
};

} // namespace quillo::test
