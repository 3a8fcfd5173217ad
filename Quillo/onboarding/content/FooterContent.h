#pragma once

#include "onboarding/OnboardingState.h"

#include <vector>

namespace quillo {

/// What is still missing before the step can be left.
std::optional<QString> footerHint(const OnboardingState& state);

struct FooterButton {
    enum Kind { anotherMicrophone, relaunch, next, declineLogin, acceptLogin };

    bool operator==(const FooterButton&) const = default;

    Kind kind;
    bool isEnabled = true;
};

/// The buttons that show, from left to right.
std::vector<FooterButton> footerButtons(const OnboardingState& state);

QString footerButtonTitle(FooterButton::Kind kind);

} // namespace quillo
