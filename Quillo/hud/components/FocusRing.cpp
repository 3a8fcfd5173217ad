/*
 * Strokes a focus ring in two layers, and only while the widget has the focus in a window that Qt
 * has marked as navigated by keyboard.
 */
#include "hud/components/FocusRing.h"

#include "hud/components/Color.h"
#include "hud/components/Shapes.h"

#include <QPainter>

namespace quillo {

bool showsFocus(const QWidget& widget) {
    return widget.hasFocus() && widget.window()->testAttribute(Qt::WA_KeyboardFocusChange);
}

void drawFocusRing(QPainter& painter, const QWidget& widget, qreal cornerRadius) {
    if (!showsFocus(widget))
        return;
    painter.setRenderHint(QPainter::Antialiasing);
    // The gap sets the ring off from a dark fill.
    strokeInside(painter, widget.rect(), cornerRadius, Color::windowBackground.in(widget.palette()), 3);
    // Covers 2 of the 3 points stroked before, which leaves a gap of 1.
    strokeInside(painter, widget.rect(), cornerRadius, Color::accent.in(widget.palette()), 2);
}

} // namespace quillo
