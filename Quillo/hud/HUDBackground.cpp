/*
 * Paints the overlay's rounded card and works out the region it covers. Fill, edge, ring, shadows
 * and region share one rectangle and corner radius, so they fit each other. Shadows are a separate
 * step that must come before the card, whose fill then covers what falls beneath it.
 */
#include "hud/HUDBackground.h"

#include "hud/HUDColors.h"
#include "hud/components/Shapes.h"

#include <QBitmap>
#include <QPainter>

namespace quillo {
namespace {

constexpr qreal cornerRadius = 20;

QLinearGradient downward(const QRectF& rect, const QColor& top, const QColor& bottom) {
    QLinearGradient gradient(rect.topLeft(), rect.bottomLeft());
    gradient.setStops({{0, top}, {1, bottom}});
    return gradient;
}

QLinearGradient hudBackgroundGradient(const QRectF& rect) {
    constexpr double opacity = 0.96;
    return downward(rect, withOpacity(rgbColor(0.05, 0.07, 0.14), opacity),
                    withOpacity(rgbColor(0.08, 0.11, 0.22), opacity));
}

void drawFlowRing(QPainter& painter, const QRectF& rect) {
    // Seven colours in all, so the stops lie a sixth of a turn apart. The list begins and ends
    // with the same teal, which leaves no seam where the turn closes.
    std::vector<QColor> clockwise(flowRingPalette.begin(), flowRingPalette.end());
    clockwise.insert(clockwise.end(), {withOpacity(hudAccentTeal, 0.15), hudAccentTeal});
    // Qt's conical gradients run counter-clockwise.
    QConicalGradient gradient(rect.center(), 0);
    gradient.setStops(evenStops(std::vector(clockwise.rbegin(), clockwise.rend())));
    strokeInside(painter, rect, cornerRadius, gradient, 1.2);
}

} // namespace

QRegion HUDBackground::region() const {
    // A region made from the outline itself comes out lopsided.
    QImage cover(rect.size().toSize(), QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels, which would otherwise end up in the mask.
    cover.fill(Qt::transparent);
    {
        // The inner block ends the painter before the image is read.
        QPainter painter(&cover);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillPath(continuousRect(cover.rect(), cornerRadius), Qt::black);
    }
    // The image starts at the origin, so the region is moved to where the card lies.
    return QRegion(QBitmap::fromImage(cover.createAlphaMask())).translated(rect.topLeft().toPoint());
}

void HUDBackground::drawShadows(QPainter& painter) const {
    drawShadow(painter, rect, cornerRadius, Shadow::black(0.35, 6, 2));
    if (spin)
        drawShadow(painter, rect, cornerRadius, {withOpacity(hudAccentTeal, 0.35), 8});
}

void HUDBackground::draw(QPainter& painter) const {
    painter.fillPath(continuousRect(rect, cornerRadius), hudBackgroundGradient(rect));
    // A thin light edge that fades from 0.22 at the top to 0.03 at the bottom.
    strokeInside(painter, rect, cornerRadius,
                 downward(rect, withOpacity(Qt::white, 0.22), withOpacity(Qt::white, 0.03)), 0.5);
    if (spin)
        drawFlowRing(painter, rect);
}

} // namespace quillo
