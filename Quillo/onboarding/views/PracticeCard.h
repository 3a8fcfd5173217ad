#pragma once

#include "hud/components/Card.h"
#include "onboarding/OnboardingState.h"

namespace quillo {

class CardHeader;
class HotkeyList;
class HUDModel;
class Label;
class OnboardingModel;
class TrySteps;

/// The second task of the permissions step: the checklist, the choice of hotkey and the warning about Fn.
class PracticeCard : public Card {
public:
    PracticeCard(OnboardingModel& model, const HUDModel& hud);

    void setState(const OnboardingState& state);

private:
    CardHeader* const practiceCardHeader_;
    TrySteps* const trySteps_;
    Label* const instruction_;
    QWidget* const changeKeyLink_;
    Label* const fnWarning_;
    QWidget* const fnButtons_;
    HotkeyList* const hotkeyList_;
    Label* const fnAdvice_;
    QWidget* const keyboardSettingsLink_;
};

} // namespace quillo
