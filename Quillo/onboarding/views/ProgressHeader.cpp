/*
 * Displays the names of the steps above a progress bar and a counter. The constructor lays out one
 * label for each step, and setStep restyles them all, moves the bar and rewrites the texts,
 * including those for a screen reader. Both rely on the raw values of the steps, which must run
 * from 0 without gaps.
 */
#include "onboarding/views/ProgressHeader.h"

#include "base/Time.h"
#include "base/Translate.h"
#include "hud/components/Accessibility.h"
#include "hud/components/Fonts.h"
#include "hud/components/Label.h"
#include "hud/components/Shapes.h"
#include "hud/components/Stacks.h"
#include "onboarding/content/StepContent.h"

#include <QPainter>

namespace quillo {
namespace {

constexpr int stepCount = allOnboardingSteps.size();
constexpr auto fillTime = 300ms;

} // namespace

// A track with a filled part on top. Its owner moves the tween directly, and as the tween has no
// callback, each new value repaints the bar.
class ProgressHeader::Bar : public QWidget {
public:
    explicit Bar(Motion motion) : fill(*this, {motion, fillTime}) {
        setFixedHeight(4);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }

    Tween fill; ///< The share of the width.

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillPath(capsule(rect()), Color::primary.opacity(0.08).in(palette()));
        // At a value of 0.5, a bar 300 wide is filled up to 150.
        painter.fillPath(capsule(QRectF(0, 0, width() * fill.value(), height())),
                         Color::primary.in(palette()));
    }
};

ProgressHeader::ProgressHeader(Motion motion)
    : bar_(new Bar(motion)),
      counter_((new Label({}, monospacedDigitFont(12), Color::secondary))->keepWidth()),
      progressRow_(group(padded(hstack(10, {bar_, counter_}), 36, 0))) {
    QBoxLayout* names = hstack(12, {Spacer{}});
    for (const OnboardingStep step : allOnboardingSteps) {
        // Puts a chevron before each name but the first, so that chevrons stand between names.
        if (step != allOnboardingSteps.front())
            append(*names, new SymbolView(Symbol::chevronRight, 11, Color::tertiary));
        auto* name = new Label(stepName(step), systemFont(13));
        name->setAccessibleName(stepName(step) + quillo::tr("阶段"));
        names_[rawValue(step)] = name;
        append(*names, name->keepWidth());
    }
    append(*names, Spacer{});

    // The bar and the counter are announced as one element, whose description setStep writes in
    // words.
    ignoreAccessibleChildren(*progressRow_);
    progressRow_->setAccessibleName(quillo::tr("设置进度"));
    setLayout(padded(vstack(10, {names, progressRow_}), {0, 12, 0, 4}));
}

// Goes through all names, so the one that was current before loses its emphasis without being
// remembered.
void ProgressHeader::setStep(OnboardingStep current) {
    for (const OnboardingStep step : allOnboardingSteps) {
        Label& name = *names_[rawValue(step)];
        name.setFont(systemFont(13, step == current ? QFont::DemiBold : QFont::Normal));
        name.setColor(step == current ? Color::primary : Color::secondary);
        name.setAccessibleDescription(stepStatus(step, current));
    }
    const int number = rawValue(current) + 1;
    // The current step counts as filled: raw value 1 of three steps gives 2/3 and the counter "2 /
    // 3". Without the conversion to qreal, integer division would give 0 for every step but the
    // last.
    bar_->fill.moveTo(qreal(number) / stepCount);
    counter_->setText(QString("%1 / %2").arg(number).arg(stepCount));
    progressRow_->setAccessibleDescription(quillo::tr("第 %1 步，共 %2 步").arg(number).arg(stepCount));
}

} // namespace quillo
