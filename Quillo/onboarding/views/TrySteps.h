#pragma once

#include "hud/HUDModel.h"
#include "onboarding/OnboardingState.h"

#include <QWidget>

namespace quillo {

class Label;

/// The practice checklist, whose rows light up as the user holds the key, speaks and lets go.
class TrySteps : public QWidget {
public:
    explicit TrySteps(const HUDModel& hud);

    void setState(const OnboardingState& state);

private:
    void updateRows();

    const HUDModel& hud_;
    OnboardingState state_;
    std::array<Label*, 3> rows_{};
    const Cancellable modeSubscription_;
};

} // namespace quillo
