#include "onboarding/OnboardingModel.h"

#include "permissions/PermissionCenter.h"
#include "platform/Desktop.h"
#include "speech/store/AppSettings.h"

namespace quillo {
namespace {

/// After so long without a voice, the footer offers another microphone.
constexpr Duration micQuietDelay = 3s;

} // namespace

void OnboardingModel::requestMicrophone() {
    permissions_.requestMicrophone();
}

void OnboardingModel::chooseAnotherMicrophone() {
    showMicHelp_ = true;
    changed.send();
    platform_.desktop.openSettings(SettingsPane::soundInput);
}

void OnboardingModel::advanceFromMicrophone() {
    if (state().isMicrophoneStepDone())
        moveToStep(OnboardingStep::permissions);
}

void OnboardingModel::observeMicrophone() {
    // What was heard before says nothing about another microphone, or about one allowed anew.
    const auto testAfresh = [this](const auto&) {
        updateMicTest(wantsMicTest() ? MicLevelMonitor::HeardVoice::reset
                                     : MicLevelMonitor::HeardVoice::keep);
    };
    subscriptions_.push_back(permissions_.microphoneGranted.onChange(testAfresh));
    subscriptions_.push_back(settings_.micDeviceUID.onChange(testAfresh));
    subscriptions_.push_back(settings_.preferBuiltInMic.onChange(testAfresh));

    subscriptions_.push_back(mic_.heardVoice().onChange([this](bool heardVoice) {
        if (!heardVoice)
            return;
        // Where no permission is missing, only this keeps the next launch from skipping the practice.
        if (!settings_.hotkeyChosen.get())
            settings_.needsTryIt.set(true);
        settings_.microphoneVerified.set(true);
        setShowMicDeviceButton(false);
    }));
    subscriptions_.push_back(mic_.failed().onChange([this](bool failed) {
        if (failed)
            setShowMicDeviceButton(true);
    }));
}

bool OnboardingModel::wantsMicTest() const {
    return step_ == OnboardingStep::mic && permissions_.microphoneGranted.get();
}

void OnboardingModel::updateMicTest(MicLevelMonitor::HeardVoice heardVoice) {
    if (!wantsMicTest() || !isOnScreen_) {
        mic_.stop(heardVoice);
        resetMicHints();
        return;
    }
    // The microphone that dictation will use, so that choosing another one in the menu is a way past a dead
    // one.
    mic_.start(settings_.preferBuiltInMic.get(), settings_.micDeviceUID.get(), heardVoice);
    startMicQuietWatch();
}

void OnboardingModel::startMicQuietWatch() {
    resetMicHints();
    if (mic_.failed().get())
        setShowMicDeviceButton(true);
    else if (!mic_.heardVoice().get())
        micQuietWatch_ = platform_.scheduler.after(micQuietDelay, [this] { micQuietWatchFired(); });
}

void OnboardingModel::micQuietWatchFired() {
    if (wantsMicTest() && !mic_.heardVoice().get())
        setShowMicDeviceButton(true);
}

void OnboardingModel::resetMicHints() {
    showMicHelp_ = false;
    setShowMicDeviceButton(false);
}

/// Settles the question, so a watch that is still waiting has nothing left to say.
void OnboardingModel::setShowMicDeviceButton(bool isShown) {
    micQuietWatch_.cancel();
    showMicDeviceButton_ = isShown;
    changed.send();
}

} // namespace quillo
