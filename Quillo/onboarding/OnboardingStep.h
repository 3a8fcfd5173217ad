#pragma once

#include "base/Published.h"

#include <array>
#include <optional>

namespace quillo {

/// In the order the wizard shows them: an earlier step compares as less.
enum class OnboardingStep { mic = 0, permissions = 1, launch = 2 };

inline constexpr std::array allOnboardingSteps{OnboardingStep::mic, OnboardingStep::permissions,
                                               OnboardingStep::launch};

constexpr int rawValue(OnboardingStep step) {
    return static_cast<int>(step);
}

/// The step with that raw value, if there is one.
constexpr std::optional<OnboardingStep> onboardingStepWithRawValue(int value) {
    if (value < 0 || value >= std::ssize(allOnboardingSteps))
        return std::nullopt;
    return static_cast<OnboardingStep>(value);
}

/// How the wizard ends.
enum class OnboardingLoginChoice {
    enable,
    disable,
    keepExisting, ///< Quillo already is a login item, so the user was not asked.
};

/// Moves a wizard that is already open.
struct OnboardingNavigator {
    /// The wizard clears it, and follows it only to a step earlier than the one it shows.
    Published<std::optional<OnboardingStep>> target;
};

} // namespace quillo
