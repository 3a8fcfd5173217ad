#pragma once

#include "onboarding/OnboardingState.h"
#include "onboarding/views/Motion.h"

#include <QScrollArea>

namespace quillo {

class HUDModel;
class Label;
class OnboardingModel;
class PermissionStepCard;
class PracticeCard;

/// The wizard's left column: the step's title, and its cards or its question.
class StepColumn : public QScrollArea {
public:
    StepColumn(OnboardingModel& model, const HUDModel& hud, Motion motion);

    void setState(const OnboardingState& state);

private:
    PermissionStepCard* const micPermissionCard_;
    PermissionStepCard* const micTestCard_;
    PermissionStepCard* const accessibilityCard_;
    PracticeCard* const practiceCard_;
    Label* const launchExplanation_;
    std::array<QWidget*, allOnboardingSteps.size()> pages_;
    OnboardingState shown_;
};

} // namespace quillo
