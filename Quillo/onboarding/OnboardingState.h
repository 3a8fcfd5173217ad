#pragma once

#include "onboarding/OnboardingStep.h"
#include "speech/store/FnConflict.h"
#include "speech/store/HotkeyChoice.h"

#include <QString>

#include <optional>

namespace quillo {

/// Everything that decides what the wizard shows, at one moment. The microphone's level and the HUD are not
/// in it: they change many times a second, and only their own widgets follow them.
struct OnboardingState {
    OnboardingStep step = OnboardingStep::mic;
    bool footerArmed = true;

    bool microphoneGranted = false;
    bool microphoneDenied = false;
    bool microphoneRestricted = false;
    bool heardVoice = false;
    bool micFailed = false;
    QString deviceName;
    bool usingBuiltIn = false;
    bool showMicHelp = false;
    bool showMicDeviceButton = false;

    bool hotkeyAccessGranted = false;
    bool accessibilityAsked = false;
    bool systemPromptShown = false;
    HotkeyChoice hotkey = HotkeyChoice::fn;
    std::optional<FnConflict> fnConflict; ///< What the system does on Fn, only while Fn is the hotkey.
    bool choosingKey = false;
    bool practiceFilled = false;

    bool isMicrophoneStepDone() const { return microphoneGranted && heardVoice; }
    bool isPermissionsStepDone() const { return hotkeyAccessGranted && practiceFilled && !fnConflict; }

    bool operator==(const OnboardingState&) const = default;
};

} // namespace quillo
