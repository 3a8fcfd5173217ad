#pragma once

#include "onboarding/content/ArtContent.h"
#include "onboarding/views/Motion.h"
#include "platform/Platform.h"

#include <QWidget>

class QBoxLayout;

namespace quillo {

class AppSettings;
class HUDModel;
class OnboardingModel;

/// The wizard's right column: a picture of what comes next, over the privacy promises.
class OnboardingArt : public QWidget {
public:
    OnboardingArt(const Platform& platform, const AppSettings& settings, OnboardingModel& model,
                  const HUDModel& hud, Motion motion);

    /// A picture is made anew each time it comes, and its animation with it.
    void setState(const OnboardingState& state);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QWidget* makePicture(StepPicture kind);
    void setPicture(StepPicture kind);
    void updateTicker(StepPicture kind);

    const Platform platform_;
    const AppSettings& settings_;
    OnboardingModel& model_;
    const HUDModel& hud_;
    const Motion motion_;

    QBoxLayout* const stage_;
    QBoxLayout* const tickerRow_;
    std::optional<StepPicture> kind_;
    QWidget* picture_ = nullptr;
    QWidget* ticker_ = nullptr;
};

} // namespace quillo
