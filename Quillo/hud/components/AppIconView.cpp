/*
 * Renders the application's icon from an SVG resource, anew at each paint for the rectangle asked
 * for, and shows it in a fixed square widget that screen readers skip.
 */
#include "hud/components/AppIconView.h"

#include "hud/components/Accessibility.h"
#include "hud/components/DrawnIcon.h"

#include <QPainter>
#include <QSvgRenderer>

namespace quillo {

QIcon applicationIcon() {
    return drawnIcon([](QPainter& painter, const QRect& rect, QIcon::Mode) {
        QSvgRenderer(QString(":/quillo.svg")).render(&painter, rect);
    });
}

AppIconView::AppIconView(int size) {
    setFixedSize(size, size);
    hideFromAccessibility(*this);
}

void AppIconView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    applicationIcon().paint(&painter, rect());
}

} // namespace quillo
