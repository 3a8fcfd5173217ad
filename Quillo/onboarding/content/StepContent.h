#pragma once

#include "onboarding/OnboardingState.h"

// What the header and the left column say.

namespace quillo {

/// The step's short name in the progress header.
QString stepName(OnboardingStep step);

/// For a screen reader: where `step` stands while `current` is shown.
QString stepStatus(OnboardingStep step, OnboardingStep current);

QString stepTitle(OnboardingStep step);
QString launchExplanation(HotkeyChoice hotkey);

/// One numbered task.
struct StepCardContent {
    QString title;
    QString detail;
    bool done = false;
    bool expanded = false;
    std::optional<QString> button;
    QString doneLabel;

    /// Whether the detail and the button show.
    bool isOpen() const { return expanded && !done; }
};

StepCardContent micPermissionCard(const OnboardingState& state);
StepCardContent micTestCard(const OnboardingState& state);
StepCardContent accessibilityCard(const OnboardingState& state);

} // namespace quillo
