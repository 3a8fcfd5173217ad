/*
 * Animates a snapshot of a window from the window's frame to a tiny rectangle at the status item.
 * The animation drives moveTo(), which resizes the ghost, while painting stretches the snapshot to
 * fit and derives the fade from the animation's clock. Without translucency a mask rounds the
 * corners and the fade is left out.
 */
#include "app/cues/FlyingGhost.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace quillo {
namespace {

constexpr auto flightLength = 900ms;
constexpr auto fadeLength = flightLength / 4;
constexpr double finalOpacity = 0.15;
constexpr int finalWidth = 24;
constexpr double cornerRadius = 12;

// Stays opaque for the first 675 ms, then fades over 225 ms: at 787.5 ms half the fade is done,
// which gives 0.575.
double opacityAfter(Duration elapsed) {
    const double faded = toSeconds(elapsed - (flightLength - fadeLength)) / toSeconds(fadeLength);
    return std::lerp(1.0, finalOpacity, std::clamp(faded, 0.0, 1.0));
}

} // namespace

QRect flightDestination(QSize window, const QRect& itemFrame) {
    // Keeps the proportions: a window of 480 by 240 becomes 24 by 12. The lower bound of 1 avoids
    // dividing by zero.
    QRectF destination(0, 0, finalWidth, 1.0 * window.height() * finalWidth / std::max(window.width(), 1));
    destination.moveCenter(QRectF(itemFrame).center());
    return destination.toRect();
}

FlyingGhost::FlyingGhost(WindowSystem& windowSystem, QWidget& window, const QRect& itemFrame, Task onArrival)
    : CueWindow(windowSystem), picture_(window.grab()) {
    moveTo(window.geometry());

    flight_.setStartValue(window.geometry());
    flight_.setEndValue(flightDestination(window.size(), itemFrame));
    flight_.setDuration(flightLength / 1ms);
    flight_.setEasingCurve(QEasingCurve::InOutSine);
    connect(&flight_, &QVariantAnimation::valueChanged, this,
            [this](const QVariant& frame) { moveTo(frame.toRect()); });
    connect(&flight_, &QVariantAnimation::finished, this, std::move(onArrival));
    flight_.start();
}

void FlyingGhost::moveTo(const QRect& frame) {
    // Has to come first, since the outline for the mask is taken from the new size.
    setGeometry(frame);
    if (!isTranslucent())
        setMask(outline().toFillPolygon().toPolygon());
    update();
}

QPainterPath FlyingGhost::outline() const {
    QPainterPath path;
    path.addRoundedRect(rect(), cornerRadius, cornerRadius);
    return path;
}

void FlyingGhost::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    if (isTranslucent()) {
        painter.setOpacity(opacityAfter(flight_.currentTime() * 1ms));
        painter.setClipPath(outline());
    }
    painter.drawPixmap(rect(), picture_);
}

} // namespace quillo
