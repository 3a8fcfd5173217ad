/*
 * Combines figures into one, adding up the size at once and placing the items one after another
 * when drawn.
 */
#include "hud/Figure.h"

#include <algorithm>

namespace quillo {

Figure row(qreal spacing, std::vector<Figure> items) {
    // Starting one spacing below zero cancels the gap added before the first item: widths 10 and
    // 20 with spacing 5 give -5 + 15 + 25 = 35.
    QSizeF size(-spacing, 0);
    for (const Figure& item : items)
        size = {size.width() + spacing + item.size.width(), std::max(size.height(), item.size.height())};
    return {
        size, [spacing, items = std::move(items)](QPainter& painter, const QRectF& rect) {
            qreal left = rect.left();
            for (const Figure& item : items) {
                // Centred on the rectangle given, so a lower item sits midway beside a taller one.
                item.draw(painter, {QPointF(left, rect.center().y() - item.size.height() / 2), item.size});
                left += item.size.width() + spacing;
            }
        }};
}

Figure column(qreal spacing, std::vector<Figure> items) {
    // The same offset as in a row, here for the height.
    QSizeF size(0, -spacing);
    for (const Figure& item : items)
        size = {std::max(size.width(), item.size.width()), size.height() + spacing + item.size.height()};
    return {size, [spacing, items = std::move(items)](QPainter& painter, const QRectF& rect) {
                qreal top = rect.top();
                for (const Figure& item : items) {
                    item.draw(painter, {QPointF(rect.left(), top), item.size});
                    top += item.size.height() + spacing;
                }
            }};
}

} // namespace quillo
