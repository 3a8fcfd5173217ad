#pragma once

#include "onboarding/OnboardingStep.h"
#include "platform/Platform.h"

#include <QWidget>

#include <functional>
#include <memory>

namespace quillo {

class AppSettings;
class HUDModel;
class OnboardingModel;
class PermissionCenter;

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

private:
    const std::unique_ptr<OnboardingModel> model_;
};

} // namespace quillo
