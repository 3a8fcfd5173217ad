/*
 * Breaks a text into lines once, in the constructor, so that measuring and drawing share one
 * result. Symbols travel through the layout as transparent placeholder characters, which take up
 * room like any other and are painted over when their line is drawn. When the line limit cuts the
 * text, an elided string stands in for the last line, both in its width and on the screen.
 */
#include "hud/components/TextBlock.h"

#include "hud/components/Fonts.h"

#include <QPainter>
#include <QtMath>

namespace quillo {
namespace {

/// Hands a little of the line on to a last line that would hold only a character or two and the stop.
void avoidOrphan(QTextLine& line, const QString& text) {
    constexpr int shortestLastLine = 4;
    const int end = line.textStart() + line.textLength();
    const qsizetype rest = text.size() - end;
    // A line that ends in a separator was broken on purpose, so what follows it is no orphan.
    const bool isWrapped = rest > 0 && text[end - 1] != QChar::LineSeparator;
    if (!isWrapped || rest >= shortestLastLine || line.textLength() < 2 * shortestLastLine)
        return;
    // With 21 characters and a break after 20, the line is narrowed to where position 17 begins,
    // which leaves four for the last line if the text may break there.
    line.setLineWidth(line.cursorToX(static_cast<int>(text.size()) - shortestLastLine) + 1);
}

} // namespace

// One character replaces one, so the symbols' positions also hold in the layout's text.
TextBlock::TextBlock(Text text, TextStyle style, int width)
    : text_(std::move(text)),
      style_(std::move(style)),
      layout_(QString(text_.string()).replace(u'\n', QChar::LineSeparator), style_.font) {
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout_.setTextOption(option);
    layout_.setCacheEnabled(true);

    QTextCharFormat invisible;
    invisible.setForeground(Qt::transparent);
    QList<QTextLayout::FormatRange> placeholders;
    for (const auto& symbol : text_.symbols())
        placeholders.append({static_cast<int>(symbol.position), 1, invisible});
    layout_.setFormats(placeholders);

    breakLines(std::max(1, width));
}

void TextBlock::breakLines(int width) {
    layout_.beginLayout();
    for (QTextLine line = layout_.createLine(); line.isValid(); line = layout_.createLine()) {
        line.setLineWidth(width);
        // The count includes the line just made, so a limit of 0 never matches.
        if (layout_.lineCount() != style_.lineLimit) {
            avoidOrphan(line, layout_.text());
            continue;
        }
        QString rest = layout_.text().mid(line.textStart());
        if (rest.size() > line.textLength()) {
            // The elided text is drawn as one line, so breaks within it become spaces.
            rest.replace(QChar::LineSeparator, u' ');
            truncatedLine_ = QFontMetricsF(style_.font).elidedText(rest, style_.truncation, width);
        }
        break;
    }
    layout_.endLayout();
}

qreal TextBlock::lineWidth(int index) const {
    if (index == layout_.lineCount() - 1 && !truncatedLine_.isEmpty())
        return QFontMetricsF(style_.font).horizontalAdvance(truncatedLine_);
    return layout_.lineAt(index).naturalTextWidth();
}

QSize TextBlock::size() const {
    const int lines = std::max(1, layout_.lineCount());
    qreal width = 0;
    for (int index = 0; index < layout_.lineCount(); ++index)
        width = std::max(width, lineWidth(index));
    // Spacing goes only between lines: three of height 20 with a spacing of 4 take 3 * 20 + 2 * 4
    // = 68.
    return {qCeil(width), lines * lineHeight(style_.font) + (lines - 1) * style_.lineSpacing};
}

void TextBlock::draw(QPainter& painter, const QRectF& rect, const QColor& color, Qt::Alignment alignment) {
    const qreal shareAbove = alignment & Qt::AlignVCenter ? 0.5 : alignment & Qt::AlignBottom ? 1 : 0;
    const qreal shareBefore = alignment & Qt::AlignHCenter ? 0.5 : alignment & Qt::AlignRight ? 1 : 0;
    const int height = lineHeight(style_.font);
    // A block taller than the rectangle starts at its top, whatever the alignment. One of 68
    // centred in 100 starts 16 down.
    qreal middle = rect.top() + std::max(0.0, rect.height() - size().height()) * shareAbove + height / 2.0;

    painter.save();
    painter.setPen(color);
    painter.setFont(style_.font);
    for (int index = 0; index < layout_.lineCount(); ++index) {
        const qreal left = rect.left() + (rect.width() - lineWidth(index)) * shareBefore;
        drawLine(painter, index, {left, middle}, color);
        middle += height + style_.lineSpacing;
    }
    painter.restore();
}

void TextBlock::drawLine(QPainter& painter, int index, QPointF middleLeft, const QColor& color) {
    const QPointF baseline = middleLeft + QPointF(0, baselineOffset(style_.font));
    if (index == layout_.lineCount() - 1 && !truncatedLine_.isEmpty())
        return painter.drawText(baseline, truncatedLine_);

    const QTextLine line = layout_.lineAt(index);
    // No line was given a position of its own, so this point alone places it. Qt expects the
    // line's top here, hence the step up by the ascent.
    line.draw(&painter, baseline - QPointF(0, line.ascent()));
    for (const auto& symbol : text_.symbols()) {
        const int position = static_cast<int>(symbol.position);
        if (position < line.textStart() || position >= line.textStart() + line.textLength())
            continue;
        const qreal left = line.cursorToX(position);
        // The placeholder's advance gives the side of the symbol's square.
        const qreal side = line.cursorToX(position, QTextLine::Trailing) - left;
        drawSymbol(painter, symbol.symbol, {middleLeft + QPointF(left, -side / 2), QSizeF(side, side)},
                   color);
    }
}

} // namespace quillo
