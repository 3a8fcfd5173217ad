#pragma once

#include "onboarding/OnboardingStep.h"
#include "onboarding/views/Motion.h"

#include <QWidget>

namespace quillo {

class Label;

/// The names of the steps, over a bar that fills as they are done.
class ProgressHeader : public QWidget {
public:
    explicit ProgressHeader(Motion motion);

    void setStep(OnboardingStep current);

private:
    class Bar;

    std::array<Label*, allOnboardingSteps.size()> names_{};
    Bar* const bar_;
    Label* const counter_;
    QWidget* const progressRow_;
};

} // namespace quillo
