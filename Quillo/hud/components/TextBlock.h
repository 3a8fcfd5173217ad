#pragma once

#include "hud/components/Text.h"

#include <QTextLayout>

namespace quillo {

struct TextStyle {
    QFont font;
    int lineSpacing = 0;
    int lineLimit = 0;                             ///< 0 for none.
    Qt::TextElideMode truncation = Qt::ElideRight; ///< Of the last line, when more follows.
};

/// A text broken into lines, for widgets that paint their own.
class TextBlock {
public:
    static constexpr int unbounded = QWIDGETSIZE_MAX;

    TextBlock(Text text, TextStyle style, int width = unbounded);

    /// The widest line by the height of all lines.
    QSize size() const;

    void draw(QPainter& painter, const QRectF& rect, const QColor& color,
              Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter);

private:
    void breakLines(int width);
    qreal lineWidth(int index) const;
    void drawLine(QPainter& painter, int index, QPointF middleLeft, const QColor& color);

    const Text text_;
    const TextStyle style_;
    QTextLayout layout_;
    QString truncatedLine_; ///< Drawn in place of the last line when the limit cuts the text.
};

} // namespace quillo
