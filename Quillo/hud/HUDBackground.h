#pragma once

#include <QRectF>
#include <QRegion>

class QPainter;

namespace quillo {

/// The dark card behind the overlay's content.
struct HUDBackground {
    QRectF rect;
    bool spin = false; ///< Quillo is at work: the card glows and has a coloured ring.

    /// The points that the card covers, for a window that must be cut to it.
    QRegion region() const;

    /// What lies around the card. Only a translucent window can show it.
    void drawShadows(QPainter& painter) const;
    void draw(QPainter& painter) const;
};

} // namespace quillo
