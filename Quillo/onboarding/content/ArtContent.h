#pragma once

#include "onboarding/OnboardingState.h"

// What the right column shows.

namespace quillo {

enum class StepPicture {
    restricted,
    levelBars,
    microphonePrivacyList,
    microphonePrompt,
    chat,
    eventAccessPrompt,
    accessibilityPrivacyList,
    menuBar,
};

StepPicture stepPicture(const OnboardingState& state);

/// The privacy promises stand under every picture that asks for or tries a permission.
constexpr bool showsPrivacyLine(StepPicture picture) {
    return picture != StepPicture::chat && picture != StepPicture::menuBar;
}

/// Any sound at all lights the first bar.
int litBarCount(float level, int count);

} // namespace quillo
