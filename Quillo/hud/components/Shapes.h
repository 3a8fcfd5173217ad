#pragma once

#include <QColor>
#include <QPainterPath>

class QPainter;

namespace quillo {

/// A rounded rectangle whose corners ease into its sides. The radius is cut to what fits.
QPainterPath continuousRect(const QRectF& rect, qreal cornerRadius);

QPainterPath capsule(const QRectF& rect);

/// Strokes `continuousRect` along the inside of its edge.
void strokeInside(QPainter& painter, const QRectF& rect, qreal cornerRadius, const QBrush& brush,
                  qreal lineWidth = 1);

struct Shadow {
    QColor color; ///< With its opacity.
    qreal radius = 0;
    QPointF offset;

    static Shadow black(qreal opacity, qreal radius, qreal offsetDown);
};

/// The soft shadow of `continuousRect`, also beneath the shape. Cheap to repeat: the blur is cached.
void drawShadow(QPainter& painter, const QRectF& rect, qreal cornerRadius, const Shadow& shadow);

/// All that `drawShadow` may paint.
QRectF shadowBounds(const QRectF& rect, const Shadow& shadow);

} // namespace quillo
