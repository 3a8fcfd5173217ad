/*
 * Holds the pages of all steps in one scrolling column and shows the one that matches the state.
 * Requests from the cards go to the OnboardingModel, and setState passes every new state down to
 * all cards, including those on hidden pages. The last state is kept in shown_, both to notice a
 * change of step and for the scroll bar's handler.
 */
#include "onboarding/views/StepColumn.h"

#include "hud/components/Fonts.h"
#include "hud/components/Label.h"
#include "hud/components/Stacks.h"
#include "onboarding/OnboardingModel.h"
#include "onboarding/views/PermissionStepCard.h"
#include "onboarding/views/PracticeCard.h"

#include <QScrollBar>

namespace quillo {
namespace {

constexpr int columnWidth = 420;

// Gives each step the same title style, with its own distance between title and content.
QWidget* page(OnboardingStep step, int spacing, const StackItem& content) {
    auto* title = new Label(stepTitle(step), systemFont(24, QFont::DemiBold));
    return group(vstack(spacing, {title->setLineSpacing(2), content}));
}

/// The title and, below it, what starting at login means.
QWidget* launchStepContent(Label* explanation) {
    return page(OnboardingStep::launch, 12, explanation);
}

} // namespace

StepColumn::StepColumn(OnboardingModel& model, const HUDModel& hud, Motion motion)
    : micPermissionCard_(new PermissionStepCard(motion, [&model] { model.requestMicrophone(); })),
      micTestCard_(new PermissionStepCard(motion)),
      accessibilityCard_(new PermissionStepCard(motion, [&model] { model.requestAccessibility(); })),
      practiceCard_(new PracticeCard(model, hud)),
      launchExplanation_((new Label({}, systemFont(15), Color::secondary))->setLineSpacing(3)),
      pages_{page(OnboardingStep::mic, 18, vstack(10, {micPermissionCard_, micTestCard_})),
             page(OnboardingStep::permissions, 18, vstack(10, {accessibilityCard_, practiceCard_})),
             launchStepContent(launchExplanation_)} {
    QWidget* content = group(padded(vstack(0, {pages_[0], pages_[1], pages_[2]}), {36, 28, 36, 12}));
    // Takes up the height left over, so that a short page stays at the top.
    static_cast<QBoxLayout*>(content->layout())->addStretch(1);
    // The scroll bar lies over the margin: no line breaks anew when it comes.
    content->setFixedWidth(columnWidth);
    setWidget(content);
    setWidgetResizable(true);
    setFixedWidth(columnWidth);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The content is as wide as the whole column, so a vertical bar that takes room would leave
    // something to scroll sideways. Setting the maximum to 0 prevents that; the signal this causes
    // finds the range already at 0 and ends there.
    connect(horizontalScrollBar(), &QScrollBar::rangeChanged, this,
            [this] { horizontalScrollBar()->setMaximum(0); });
    // A click here must not take the keyboard from the practice field.
    setFocusPolicy(Qt::NoFocus);

    // The list of keys opens below the fold.
    connect(verticalScrollBar(), &QScrollBar::rangeChanged, this, [this](int, int maximum) {
        // Waits for the new range, because the maximum is not yet known when setState shows the
        // list.
        if (shown_.choosingKey)
            verticalScrollBar()->setValue(maximum);
    });
}

void StepColumn::setState(const OnboardingState& state) {
    // Stores the new state before the pages change, so that the handler above already sees it. A
    // new step starts at the top, while other updates leave the scroll position alone.
    if (std::exchange(shown_, state).step != state.step)
        verticalScrollBar()->setValue(0);
    micPermissionCard_->setContent(micPermissionCard(state));
    micTestCard_->setContent(micTestCard(state));
    accessibilityCard_->setContent(accessibilityCard(state));
    practiceCard_->setState(state);
    launchExplanation_->setText(launchExplanation(state.hotkey));
    for (const OnboardingStep step : allOnboardingSteps)
        pages_[rawValue(step)]->setVisible(step == state.step);
}

} // namespace quillo
