#pragma once

#include "onboarding/OnboardingStep.h"

#include <QStringList>

namespace quillo {

/// What "--show" can open at launch.
enum class ShowTarget { settings, onboarding, hud, hudBusy, hotwords };

/// The target after the first "--show", if it is one.
std::optional<ShowTarget> showArgument(const QStringList& arguments);

/// The step after the first "--step", if it is one.
std::optional<OnboardingStep> stepArgument(const QStringList& arguments);

} // namespace quillo
