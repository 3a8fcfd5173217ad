/*
 * Lays out and paints text with an optional symbol in front, in place of QLabel's own drawing.
 * sizeHint, heightForWidth and paintEvent all get their lines from block(), so that the room asked
 * for matches what is painted. Changes that affect the size go through relayOut; a new colour only
 * repaints.
 */
#include "hud/components/Label.h"

#include "hud/components/Fonts.h"

#include <QPainter>
#include <QStyle>

namespace quillo {

Label::Label(Text text, const QFont& font, Color color) : color_(color) {
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setFont(font);
    setText(std::move(text));
}

Label::Label(Symbol symbol, Text text, const QFont& font, Color color) : Label(std::move(text), font, color) {
    symbol_ = symbol;
}

void Label::setText(Text text) {
    if (text == text_)
        return;
    text_ = std::move(text);
    // The base class holds the spoken form, which assistive tools can read; the painted text comes
    // from text_.
    QLabel::setText(text_.spoken());
    relayOut();
}

void Label::setTextOrHide(const std::optional<Text>& text) {
    setText(text.value_or(Text()));
    setVisible(text.has_value());
}

void Label::setColor(Color color) {
    if (std::exchange(color_, color) != color)
        update();
}

void Label::setSymbol(std::optional<Symbol> symbol) {
    if (std::exchange(symbol_, symbol) != symbol)
        relayOut();
}

Label* Label::setLineSpacing(int spacing) {
    lineSpacing_ = spacing;
    relayOut();
    return this;
}

Label* Label::setLineLimit(int lines, Qt::TextElideMode truncation) {
    lineLimit_ = lines;
    truncation_ = truncation;
    relayOut();
    return this;
}

Label* Label::setCentered() {
    setAlignment(Qt::AlignCenter);
    return this;
}

Label* Label::keepWidth() {
    setWordWrap(false);
    // Holds the label at its size hint, which is measured with no limit on the width.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return this;
}

QSize Label::sizeHint() const {
    return (block(TextBlock::unbounded).size() + QSize(symbolRoom(), 0)).grownBy(contentsMargins());
}

QSize Label::minimumSizeHint() const {
    // Reserves no width for the text, so a layout may make the label narrower than its longest
    // line.
    return QSize(symbolRoom(), lineHeight(font())).grownBy(contentsMargins());
}

int Label::heightForWidth(int width) const {
    const QMargins margins = contentsMargins();
    // With side margins of 4 and a symbol of 13, a width of 200 leaves 192 for the content, and
    // block() takes off 19 more, so the text wraps at 173.
    return block(width - margins.left() - margins.right()).size().grownBy(margins).height();
}

void Label::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QColor color = color_.in(palette());
    TextBlock lines = block(contentsRect().width());
    // Aligns symbol and text as one group, so that a centred label keeps its symbol beside the
    // text. The bound keeps the group inside the contents.
    const QRect content = QStyle::alignedRect(
        Qt::LeftToRight, alignment(),
        (lines.size() + QSize(symbolRoom(), 0)).boundedTo(contentsRect().size()), contentsRect());
    // The symbol is one line high, so it stays beside the first line when the text wraps.
    if (symbol_)
        drawSymbol(painter, *symbol_, QRect(content.topLeft(), QSize(symbolSize(), lineHeight(font()))),
                   color);
    lines.draw(painter, content.adjusted(symbolRoom(), 0, 0, 0), color, alignment());
}

TextBlock Label::block(int width) const {
    return {text_, {font(), lineSpacing_, lineLimit_, truncation_}, width - symbolRoom()};
}

int Label::symbolSize() const {
    return fontInfo().pixelSize();
}

int Label::symbolRoom() const {
    // Without a symbol the room is 0, so callers can add or subtract it without a case of their
    // own.
    return symbol_ ? symbolSize() + 6 : 0;
}

void Label::relayOut() {
    // The layout has to ask for the size again, since a repaint alone would keep the old geometry.
    updateGeometry();
    update();
}

} // namespace quillo
