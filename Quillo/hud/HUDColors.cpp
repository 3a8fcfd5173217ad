/*
 * Replaces a colour's alpha and spaces colours evenly along a gradient.
 */
#include "hud/HUDColors.h"

namespace quillo {

QColor withOpacity(QColor color, double opacity) {
    color.setAlphaF(static_cast<float>(opacity));
    return color;
}

QGradientStops evenStops(std::span<const QColor> colors) {
    QGradientStops stops;
    // Five colours land at 0, 0.25, 0.5, 0.75 and 1. At least two are needed.
    for (const QColor& color : colors)
        stops.append({qreal(stops.size()) / qreal(colors.size() - 1), color});
    return stops;
}

} // namespace quillo
