/*
 * Gives the pictures their shared pieces: a widget painted by a function, a round badge built on
 * it, and cards with a shadow. Colours are resolved against the palette at each painting, so a
 * drawing follows a change of theme.
 */
#include "onboarding/art/ArtParts.h"

#include "hud/components/TextBlock.h"

#include <QPainter>

namespace quillo {

Drawing::Drawing(QSize size, Paint paint) : paint_(std::move(paint)) {
    setFixedSize(size);
}

void Drawing::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    paint_(painter, rect(), palette());
}

QWidget* circleBadge(int diameter, Color fill, const QString& text, const QFont& font, Color textColor) {
    // Captures by copy, because the drawing keeps this function and calls it long after
    // circleBadge() has returned.
    return new Drawing(
        {diameter, diameter}, [=](QPainter& painter, const QRectF& rect, const QPalette& palette) {
            painter.fillPath(capsule(rect), fill.in(palette));
            TextBlock(text, {font}).draw(painter, rect, textColor.in(palette), Qt::AlignCenter);
        });
}

QRectF centeredSquare(const QRectF& rect, qreal size) {
    // In a rectangle of 100 by 40 at the origin, a size of 20 gives the centre (50, 20) less (10,
    // 10): a square from (40, 10) to (60, 30).
    return {rect.center() - QPointF(size, size) / 2, QSizeF(size, size)};
}

Card* elevate(Card* card, Elevation elevation) {
    // In the dark a shadow hardly shows, and this edge, which the light hides, sets the card off instead.
    card->setBorder(Color(QColor(Qt::white)).opacity(0.08));
    return card->setShadow(elevation == Elevation::dialog ? Shadow::black(0.08, 12, 4)
                                                          : Shadow::black(0.06, 10, 4));
}

Card* raisedCard(QLayout* content, qreal cornerRadius, Elevation elevation) {
    return elevate(new Card(content, cornerRadius, Color::windowBackground), elevation);
}

} // namespace quillo
