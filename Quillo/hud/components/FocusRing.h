#pragma once

#include <QWidget>

namespace quillo {

/// Whether the widget has the focus and the user has moved the focus by keyboard in its window.
bool showsFocus(const QWidget& widget);

/// Draws the ring along the inside of the widget's edge, if it `showsFocus`.
void drawFocusRing(QPainter& painter, const QWidget& widget, qreal cornerRadius);

} // namespace quillo
