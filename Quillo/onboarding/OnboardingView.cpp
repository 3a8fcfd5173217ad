/*
 * Lays the wizard out as a header, two columns and a footer in a fixed window, and keeps them in
 * step with the model. Each change the model sends leads to setState(), which compares the new
 * state with the one last shown and hands it to the four parts only if it differs. Showing and
 * hiding the window, and the application becoming active, are passed the other way, to the model.
 */
#include "onboarding/OnboardingView.h"

#include "hud/components/Card.h"
#include "hud/components/Stacks.h"
#include "onboarding/OnboardingModel.h"
#include "onboarding/art/OnboardingArt.h"
#include "onboarding/views/Footer.h"
#include "onboarding/views/ProgressHeader.h"
#include "onboarding/views/StepColumn.h"
#include "platform/Desktop.h"

#include <QGuiApplication>

namespace quillo {
namespace {

constexpr QSize windowSize{760, 520};
constexpr auto stepChangeTime = 200ms;

/// Side by side, each as tall as the row.
QWidget* sideBySide(QWidget* left, QWidget* right) {
    QWidget* row = group(hstack(0, {}));
    row->layout()->addWidget(left);
    row->layout()->addWidget(right);
    // The row's own height hint is ignored, so a tall picture cannot push the footer; the stretch
    // factor in the frame gives the row what height is left.
    row->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Ignored);
    return row;
}

} // namespace

OnboardingView::OnboardingView(const Platform& platform, PermissionCenter& permissions, AppSettings& settings,
                               OnboardingNavigator& navigator, const HUDModel& hud,
                               std::function<void(OnboardingLoginChoice)> onFinish,
                               std::function<void(OnboardingStep)> onStepChange, OnboardingStep step)
    : model_(std::make_unique<OnboardingModel>(platform, permissions, settings, navigator,
                                               std::move(onFinish), std::move(onStepChange), step)),
      motion_(platform.desktop.prefersReducedMotion() ? Motion::reduced : Motion::full),
      header_(new ProgressHeader(motion_)),
      column_(new StepColumn(*model_, hud, motion_)),
      art_(new OnboardingArt(platform, settings, *model_, hud, motion_)),
      columns_(sideBySide(column_, art_)),
      footer_(new Footer(*model_)) {
    QBoxLayout* frame = vstack(0, {header_, columns_, new Divider, footer_});
    frame->setStretchFactor(columns_, 1);
    setLayout(frame);
    setFixedSize(windowSize);

    // shown_ is still empty here, so this first call fills every part and skips the cross-fade.
    setState(model_->state());
    modelSubscription_ = model_->changed.connect([this] { setState(model_->state()); });
    // With columns_ as its context, the connection ends when the destructor deletes that widget,
    // before the model goes.
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, columns_, [this](Qt::ApplicationState state) {
        if (state == Qt::ApplicationActive)
            model_->applicationDidBecomeActive();
    });
}

OnboardingView::~OnboardingView() {
    // Left to QWidget, the widgets would outlive the model that they are bound to.
    modelSubscription_.cancel();
    // This takes column_ and art_ along, as children of the row. The header was never given the
    // model and can wait for QWidget.
    delete columns_;
    delete footer_;
}

void OnboardingView::showEvent(QShowEvent*) {
    model_->appear();
}

void OnboardingView::hideEvent(QHideEvent*) {
    model_->disappear();
}

void OnboardingView::setState(const OnboardingState& state) {
    const auto previous = std::exchange(shown_, state);
    if (previous == state)
        return;
    // Called while the columns still show the old step; the parts get the new state only after it.
    if (previous && previous->step != state.step)
        crossFade(*columns_, {motion_, stepChangeTime});
    header_->setStep(state.step);
    column_->setState(state);
    art_->setState(state);
    footer_->setState(state);
    // Needed after each change, as the art may have swapped its picture and, with it, the
    // controls.
    chainTabOrder();
}

/// Qt puts a new picture's controls last; in reading order they come before the footer.
void OnboardingView::chainTabOrder() {
    QWidget* previous = nullptr;
    for (QWidget* widget : findChildren<QWidget*>()) {
        // A widget with a focus proxy hands its focus on, so it gets no place of its own in the
        // chain.
        if (!(widget->focusPolicy() & Qt::TabFocus) || widget->focusProxy())
            continue;
        if (previous)
            setTabOrder(previous, widget);
        previous = widget;
    }
}

} // namespace quillo
