/*
 * Draws a ring that swells from the status item's frame and fades, running its animation from
 * construction and hiding itself at the end. Each animation value goes through setProgress() into
 * the state from which outline() computes the shape. With translucency that shape is painted with
 * falling opacity; without it the shape becomes the window's mask and the whole window is filled.
 */
#include "app/cues/PulseRing.h"

#include "base/Time.h"
#include "hud/HUDColors.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace quillo {
namespace {

constexpr auto cycleLength = 800ms;
constexpr int cycleCount = 3;
constexpr double largestScale = 1.9;
constexpr double cornerRadius = 6;
constexpr double ringLineWidth = 3;
constexpr double glowRadius = 1.5;
constexpr QColor glowColor(255, 255, 255, 230);

/// Room on one side for the ring at its largest.
int roomAround(int length) {
    // Growing to 1.9 times adds 0.45 of the length on each side, and the 6 covers the outer half
    // of the glowing band, 2.25 times 1.9 or 4.275. A length of 20 gives 15.
    return static_cast<int>(std::ceil(6 + 0.45 * length));
}

} // namespace

PulseRing::PulseRing(WindowSystem& windowSystem, const QRect& itemFrame) : CueWindow(windowSystem) {
    const QRect ring = itemFrame.adjusted(-2, -1, 2, 1);
    const QPoint room(roomAround(ring.width()), roomAround(ring.height()));
    ring_ = QRect(room, ring.size());
    setGeometry(ring.adjusted(-room.x(), -room.y(), room.x(), room.y()));
    setProgress(0);

    pulse_.setStartValue(0.0);
    pulse_.setEndValue(1.0);
    pulse_.setDuration(cycleLength / 1ms);
    pulse_.setLoopCount(cycleCount);
    pulse_.setEasingCurve(QEasingCurve::OutQuad);
    connect(&pulse_, &QVariantAnimation::valueChanged, this,
            [this](const QVariant& value) { setProgress(value.toDouble()); });
    connect(&pulse_, &QVariantAnimation::finished, this, &QWidget::hide);
    pulse_.start();
}

void PulseRing::setProgress(double progress) {
    progress_ = progress;
    if (!isTranslucent()) {
        // It cannot fade, so it thins out. An empty mask would show the whole window: one corner pixel stays.
        const QPolygon shape = outline(ringLineWidth * (1 - progress)).toFillPolygon().toPolygon();
        const QRegion region(shape);
        setMask(region.isEmpty() ? QRegion(0, 0, 1, 1) : region);
    }
    update();
}

QPainterPath PulseRing::outline(double lineWidth) const {
    const auto grownBy = [this](double amount) {
        QPainterPath path;
        path.addRoundedRect(ring_.adjusted(-amount, -amount, amount, amount), cornerRadius + amount,
                            cornerRadius + amount);
        return path;
    };
    // Two nested outlines make a band, because the path's default odd-even fill leaves the inner
    // one hollow. For a width of 3 they lie 1.5 outside and 1.5 inside the ring.
    QPainterPath band = grownBy(lineWidth / 2);
    band.addPath(grownBy(-lineWidth / 2));

    const double scale = std::lerp(1.0, largestScale, progress_);
    const QPointF centre = ring_.center();
    // Scales about the ring's centre; about the window's origin the ring would drift away from the
    // item. At a progress of 0.5 the factor is 1.45.
    return QTransform::fromTranslate(centre.x(), centre.y())
        .scale(scale, scale)
        .translate(-centre.x(), -centre.y())
        .map(band);
}

void PulseRing::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (!isTranslucent()) {
        painter.fillRect(rect(), hudAccentBlue);
        return;
    }
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(1 - progress_);
    // Goes under the blue, so that 0.75 of it shows along either edge before scaling.
    painter.fillPath(outline(ringLineWidth + glowRadius), glowColor);
    painter.fillPath(outline(ringLineWidth), hudAccentBlue);
}

} // namespace quillo
