/*
 * Paints a switch and slides its knob when the user clicks. The checked state is the truth, and
 * the animation only overrides the knob's position while it runs. A click emits toggled before
 * clicked, so an old slide is stopped first and a new one started after; setChecked emits toggled
 * alone, and the knob jumps.
 */
#include "hud/components/Switch.h"

#include "hud/components/Color.h"
#include "hud/components/FocusRing.h"
#include "hud/components/Shapes.h"

#include <QPainter>

#include <chrono>

namespace quillo {

namespace {
constexpr std::chrono::milliseconds slideDuration{140};
}

void drawSwitch(QPainter& painter, const QRectF& rect, qreal position, const QPalette& palette) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The two fills cross-fade: halfway, the grey has opacity 0.09 and the highlight 0.5.
    painter.fillPath(capsule(rect), Color::primary.opacity(0.18 * (1 - position)).in(palette));
    const Color lit = palette.color(QPalette::Active, QPalette::Highlight);
    painter.fillPath(capsule(rect), lit.opacity(position).in(palette));

    // At 40 by 24 the travel is 16 and the knob 20 across, moving from x = 2 to 18, which leaves 2
    // at either end.
    const qreal travel = rect.width() - rect.height();
    const QRectF knob = rect.adjusted(2, 2, -2 - travel, -2).translated(travel * position, 0);
    drawShadow(painter, knob, knob.height(), Shadow::black(0.22, 0.6, 0.5));
    painter.fillPath(capsule(knob), Qt::white);
    painter.restore();
}

Switch::Switch(const QString& title, std::function<void(bool isOn)> onToggle) {
    setAccessibleName(title);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setFocusPolicy(Qt::TabFocus);
    slide_.setDuration(slideDuration.count());
    slide_.setEasingCurve(QEasingCurve::OutCubic);
    connect(&slide_, &QVariantAnimation::valueChanged, this, [this] { update(); });
    connect(this, &QCheckBox::toggled, this, [this] { slide_.stop(); });
    connect(this, &QCheckBox::clicked, this, [this, onToggle = std::move(onToggle)](bool isOn) {
        // Before the callback, so that a setChecked in there that takes the change back also stops
        // this slide.
        slide(isOn);
        onToggle(isOn);
    });
}

QSize Switch::sizeHint() const {
    return {40, 24};
}

void Switch::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    drawSwitch(painter, showsFocus(*this) ? rect().adjusted(3, 3, -3, -3) : rect(), knobPosition(),
               palette());
    drawFocusRing(painter, *this, height());
}

void Switch::slide(bool isOn) {
    // Doubles, because an animation between ints would have no values between 0 and 1.
    slide_.setStartValue(isOn ? 0.0 : 1.0);
    slide_.setEndValue(isOn ? 1.0 : 0.0);
    slide_.start();
}

qreal Switch::knobPosition() const {
    if (slide_.state() == QAbstractAnimation::Running)
        return slide_.currentValue().toReal();
    return isChecked() ? 1 : 0;
}

} // namespace quillo
