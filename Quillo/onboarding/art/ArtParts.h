#pragma once

#include "hud/components/Card.h"

#include <functional>

// What the pictures are made of.

namespace quillo {

/// A widget of a fixed size that only draws.
class Drawing : public QWidget {
public:
    using Paint = std::function<void(QPainter& painter, const QRectF& rect, const QPalette& palette)>;

    Drawing(QSize size, Paint paint);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const Paint paint_;
};

/// Text in the middle of a filled circle.
QWidget* circleBadge(int diameter, Color fill, const QString& text, const QFont& font, Color textColor);

/// The square of that size in the middle of the rectangle.
QRectF centeredSquare(const QRectF& rect, qreal size);

/// How high a card floats, which its shadow tells.
enum class Elevation { card, dialog };

/// Makes the card cast a shadow.
Card* elevate(Card* card, Elevation elevation);

/// An elevated card in the window's colour.
Card* raisedCard(QLayout* content, qreal cornerRadius, Elevation elevation);

} // namespace quillo
