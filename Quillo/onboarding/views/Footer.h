#pragma once

#include "onboarding/content/FooterContent.h"

#include <QWidget>

#include <map>

namespace quillo {

class Label;
class OnboardingModel;

/// The wizard's bottom row: what is still missing, and the step's buttons.
class Footer : public QWidget {
public:
    explicit Footer(OnboardingModel& model);

    void setState(const OnboardingState& state);

private:
    Label* const hint_;
    std::map<FooterButton::Kind, QWidget*> buttons_;
};

} // namespace quillo
