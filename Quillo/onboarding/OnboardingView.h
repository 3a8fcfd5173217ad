#pragma once

#include "onboarding/OnboardingState.h"
#include "onboarding/views/Motion.h"
#include "platform/Platform.h"

#include <QWidget>

#include <functional>
#include <memory>

namespace quillo {

class AppSettings;
class Footer;
class HUDModel;
class OnboardingArt;
class OnboardingModel;
class PermissionCenter;
class ProgressHeader;
class StepColumn;

/// The first-run wizard, of a fixed size. It draws an `OnboardingModel`, which holds its rules.
/// Nothing is opened and no callback runs before it is first shown. A callback may close its window, but must
/// leave deleting it to a later turn.
class OnboardingView final : public QWidget {
public:
    OnboardingView(const Platform& platform, PermissionCenter& permissions, AppSettings& settings,
                   OnboardingNavigator& navigator, const HUDModel& hud,
                   std::function<void(OnboardingLoginChoice)> onFinish,
                   std::function<void(OnboardingStep)> onStepChange, OnboardingStep step);
    ~OnboardingView() override;

    OnboardingModel& model() { return *model_; }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void setState(const OnboardingState& state);
    void chainTabOrder();

    const std::unique_ptr<OnboardingModel> model_;
    const Motion motion_;
    ProgressHeader* const header_;
    StepColumn* const column_;
    OnboardingArt* const art_;
    QWidget* const columns_;
    Footer* const footer_;
    std::optional<OnboardingState> shown_;
    Cancellable modelSubscription_;
};

} // namespace quillo
