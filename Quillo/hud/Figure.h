#pragma once

#include <QRectF>

#include <functional>
#include <vector>

class QPainter;

namespace quillo {

/// A part of the overlay: the room it takes and how it is drawn there. The overlay is remade from these for
/// every frame, which costs far less than a widget for each.
struct Figure {
    QSizeF size;
    std::function<void(QPainter& painter, const QRectF& rect)> draw;
};

/// Side by side, centred vertically.
Figure row(qreal spacing, std::vector<Figure> items);

/// One below the other, from the leading edge.
Figure column(qreal spacing, std::vector<Figure> items);

} // namespace quillo
