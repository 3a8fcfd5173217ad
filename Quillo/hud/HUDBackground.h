#pragma once

#include <QPainterPath>

class QPainter;

namespace quillo {

/// The dark card behind the overlay's content.
struct HUDBackground {
    QRectF rect;
    bool spin = false; ///< Quillo is at work: the card glows and has a coloured ring.

    QPainterPath shape() const;

    /// What lies around the card. Only a translucent window can show it.
    void drawShadows(QPainter& painter) const;
    void draw(QPainter& painter) const;
};

} // namespace quillo
