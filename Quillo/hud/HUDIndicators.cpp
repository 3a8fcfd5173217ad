/*
 * Makes the overlay's small signs: a glowing dot and two waves of rounded bars. The waves compute
 * their bar heights when the figure is made and keep them by value, so a figure does not follow
 * later levels. Size and drawing use the same bar width and pitch, which keeps the bars within the
 * width reported.
 */
#include "hud/HUDIndicators.h"

#include "hud/HUDColors.h"
#include "hud/components/Shapes.h"

#include <QPainter>

#include <cmath>

namespace quillo {
namespace {

constexpr qreal barWidth = 2.5;
constexpr qreal barPitch = 5;

QSizeF sizeOfBars(std::size_t count, qreal height) {
    // The last bar has no gap after it: 24 bars take 24 * 5 - 2.5 = 117.5.
    return {qreal(count) * barPitch - (barPitch - barWidth), height};
}

QPainterPath bars(const std::vector<qreal>& heights, const QRectF& rect) {
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    qreal left = rect.left();
    for (const qreal height : heights) {
        // Each bar grows equally up and down from the middle line.
        path.addPath(capsule({left, rect.center().y() - height / 2, barWidth, height}));
        left += barPitch;
    }
    return path;
}

} // namespace

Figure recordingDot() {
    constexpr qreal radius = 4;
    constexpr qreal haloScale = 1.7;
    return {{2 * radius, 2 * radius}, [](QPainter& painter, const QRectF& rect) {
                constexpr QColor red = rgbColor(1, 0.23, 0.19);
                drawShadow(painter, rect, radius, {withOpacity(red, 0.55), 3});
                QPainterPath halo;
                halo.addEllipse(rect.center(), radius * haloScale, radius * haloScale);
                // The ring has a radius of 6.8 and so lies outside the figure's 8 by 8 size. It is
                // drawn over the space around the dot, and layout reserves no room for it.
                painter.strokePath(halo, QPen(withOpacity(red, 0.45), 1.5 * haloScale));
                QPainterPath dot;
                dot.addEllipse(rect);
                painter.fillPath(dot, rgbColor(1, 0.27, 0.3));
            }};
}

Figure mirroredWave(std::span<const double> levels) {
    std::vector<qreal> heights(2 * levels.size());
    // Each level fills two bars, counted from either end, so with 12 levels the last one lands on
    // bars 11 and 12 in the middle. A level of 0.05 gives a height of 4.1 and a level of 1 gives
    // 25, within the figure's 26.
    for (std::size_t index = 0; index < levels.size(); ++index)
        heights[index] = heights[heights.size() - 1 - index] = levels[index] * 22 + 3;
    return {sizeOfBars(heights.size(), 26), [heights](QPainter& painter, const QRectF& rect) {
                QLinearGradient gradient(rect.topLeft(), rect.topRight());
                gradient.setStops(evenStops(flowRingPalette));
                painter.fillPath(bars(heights, rect), gradient);
            }};
}

Figure scanningWave(int count) {
    std::vector<qreal> heights(count);
    // The sine is brought to between 0 and 1, so heights stay between 3 and 17; bar 0 is 10 high.
    for (int index = 0; index < count; ++index)
        heights[index] = (std::sin(0.55 * index) + 1) / 2 * 14 + 3;
    return {sizeOfBars(heights.size(), 20), [heights](QPainter& painter, const QRectF& rect) {
                painter.fillPath(bars(heights, rect), withOpacity(hudAccentTeal, 0.85));
            }};
}

} // namespace quillo
