/*
 * Draws the status icon from vector figures on a square of 18 units and renders it into one pixmap
 * for each pixel size. makeStatusIcon first lets drawStatusIcon put down the black lines, then
 * drawBacking slides the white shape underneath and, for a highlight, tints the result. That order
 * matters, because the backing relies on the lines being there already. Both steps flip the y axis
 * for themselves.
 */
#include "app/status/StatusIcon.h"

#include "hud/HUDColors.h"

#include <QIcon>
#include <QPainter>
#include <QPainterPath>

#include <array>

namespace quillo {
namespace {

/// Single and double size, and the sizes that panels ask for, since an icon is never scaled up.
constexpr std::array pixelSides{18, 36, 16, 22, 24, 32, 48, 64};

constexpr double bubbleLineWidth = 1.4;
// The slash itself is 1.5 wide, so (3.4 - 1.5) / 2 = 0.95 stays clear on each side of it.
constexpr double slashGapWidth = 3.4;
// How far the white shape reaches beyond the bubble's black outline. The backing pen is 1.4 + 2 *
// 0.8 = 3.0 wide, so it extends 1.5 from the path where the outline extends 0.7.
constexpr double rimWidth = 0.8;

// The figures below have their origin at the bottom left.
constexpr std::array soundBars{QLineF(5.2, 8.45, 5.2, 11.25), QLineF(7.2, 6.85, 7.2, 12.85),
                               QLineF(9.2, 7.85, 9.2, 11.85)};
constexpr std::array textCursor{QLineF(12.6, 6.9, 12.6, 12.8), QLineF(11.5, 12.8, 13.7, 12.8),
                                QLineF(11.5, 6.9, 13.7, 6.9)};
constexpr QLineF slash(2, 16.5, 16.5, 1.5);

// Adds a quarter circle, anticlockwise as seen on the icon. From 270 degrees around (13.2, 7.4) it
// runs from (13.2, 4.2) to (16.4, 7.4). The line before it must end where the arc starts, or arcTo
// adds a connecting line.
void addCorner(QPainterPath& path, QPointF centre, int fromDegrees) {
    constexpr double radius = 3.2;
    // Qt measures angles with y pointing down.
    path.arcTo(QRectF(centre - QPointF(radius, radius), QSizeF(2 * radius, 2 * radius)), -fromDegrees, -90);
}

QPainterPath speechBubble() {
    QPainterPath path({5.2, 4.2});
    path.lineTo(13.2, 4.2);
    addCorner(path, {13.2, 7.4}, 270);
    path.lineTo(16.4, 12.3);
    addCorner(path, {13.2, 12.3}, 0);
    path.lineTo(4.8, 15.5);
    addCorner(path, {4.8, 12.3}, 90);
    path.lineTo(1.6, 7.4);
    // The two curves form the tail, down to its tip at (2.2, 1.6) and back to the starting point.
    path.cubicTo({1.6, 5.2}, {2.0, 2.8}, {2.2, 1.6});
    path.cubicTo({3.4, 2.6}, {4.4, 3.6}, {5.2, 4.2});
    path.closeSubpath();
    return path;
}

QPen roundPen(Qt::GlobalColor colour, double width) {
    return {colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin};
}

// Maps y = 0 to the bottom edge and y = 18 to the top. A second call without a restore in between
// would undo the flip.
void putOriginAtBottomLeft(QPainter& painter) {
    painter.translate(0, statusIconSide);
    painter.scale(1, -1);
}

/// Goes underneath what has been drawn, so that it fills the gap beside the slash too.
void drawBacking(QPainter& painter, StatusIconKind kind, StatusIconBacking backing) {
    putOriginAtBottomLeft(painter);
    painter.setCompositionMode(QPainter::CompositionMode_DestinationOver);
    painter.setBrush(Qt::white);
    painter.setPen(roundPen(Qt::white, bubbleLineWidth + 2 * rimWidth));
    painter.drawPath(speechBubble());
    // The slash reaches outside the bubble, so its ends need a white backing of their own.
    if (kind == StatusIconKind::unavailable) {
        painter.setPen(roundPen(Qt::white, slashGapWidth));
        painter.drawLine(slash);
    }
    // Multiplying turns white into the accent colour and leaves black lines black. Transparent
    // pixels inside the rounded square take the colour too.
    if (backing == StatusIconBacking::highlighted) {
        // The white shape covers most of the square, so it takes the colour as well.
        painter.setCompositionMode(QPainter::CompositionMode_Multiply);
        painter.setPen(Qt::NoPen);
        painter.setBrush(hudAccentBlue);
        painter.drawRoundedRect(QRectF(0, 0, statusIconSide, statusIconSide), 4, 4);
    }
}

} // namespace

void drawStatusIcon(QPainter& painter, StatusIconKind kind) {
    painter.save();
    putOriginAtBottomLeft(painter);
    painter.strokePath(speechBubble(), roundPen(Qt::black, bubbleLineWidth));
    painter.setPen(roundPen(Qt::black, 1.3));
    painter.drawLines(soundBars.data(), soundBars.size());
    painter.setPen(roundPen(Qt::black, 1.1));
    painter.drawLines(textCursor.data(), textCursor.size());
    if (kind == StatusIconKind::unavailable) {
        // Erases a band across the bubble before the slash is drawn, so the target needs an alpha
        // channel. The mode must go back to SourceOver, or the slash would erase as well.
        painter.setCompositionMode(QPainter::CompositionMode_Clear);
        painter.setPen(QPen(Qt::black, slashGapWidth, Qt::SolidLine, Qt::FlatCap));
        painter.drawLine(slash);
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        painter.setPen(roundPen(Qt::black, 1.5));
        painter.drawLine(slash);
    }
    painter.restore();
}

QIcon makeStatusIcon(StatusIconKind kind, StatusIconBacking backing) {
    QIcon icon;
    for (const int side : pixelSides) {
        QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        // Lets the figures keep their 18 units at any size; at 36 pixels, one unit covers two.
        painter.setWindow(0, 0, statusIconSide, statusIconSide);
        drawStatusIcon(painter, kind);
        drawBacking(painter, kind, backing);
        painter.end();
        icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

} // namespace quillo
