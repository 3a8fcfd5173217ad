#pragma once

#include "hud/HUDModel.h"
#include "hud/components/Symbol.h"
#include "onboarding/OnboardingState.h"

// What the wizard says about the practice dictation.

namespace quillo {

/// The words under the practice card's checklist. A text that does not show is empty.
struct PracticeCardContent {
    QString instruction;
    QString fnWarning;
    QString fnAdvice;
};

PracticeCardContent practiceCard(const OnboardingState& state);

/// One row of the checklist: hold the key, speak, let go.
struct TryStep {
    enum class RowState { pending, current, done };

    QString text;
    RowState state;
};

std::array<TryStep, 3> tryStepRows(const OnboardingState& state, HUDModel::Mode::Kind mode);

/// The status strip above the practice field.
struct StripContent {
    std::optional<Symbol> symbol; ///< None while the meter or the spinner takes its place.
    Color symbolColor = Color::secondary;
    QString text;
    Color textColor = Color::secondary;
    Color tint = Color::primary;
    QString accessibilityLabel;
};

/// Unlike the step itself, the strip takes any text for an answer, even a space.
StripContent stripContent(const HUDModel& hud, HotkeyChoice hotkey, const QString& practice);

} // namespace quillo
