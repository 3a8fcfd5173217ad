#pragma once

#include "hud/components/TextBlock.h"

#include <QLabel>

#include <optional>

namespace quillo {

/// Plain text that wraps onto as many lines as it needs. `text()` is what a screen reader hears;
/// `setFont` and `setAlignment` work as usual.
class Label : public QLabel {
public:
    Label(Text text, const QFont& font, Color color = Color::primary);

    /// With a symbol before the text, level with its first line.
    Label(Symbol symbol, Text text, const QFont& font, Color color = Color::primary);

    void setText(Text text);

    /// Hides the label while there is no text. It must have a parent.
    void setTextOrHide(const std::optional<Text>& text);

    void setColor(Color color);
    void setSymbol(std::optional<Symbol> symbol);

    // These return the label, so that they can be used in the middle of a stack.
    Label* setLineSpacing(int spacing);
    Label* setLineLimit(int lines, Qt::TextElideMode truncation = Qt::ElideRight);
    Label* setCentered();

    /// The label never gives way to its neighbours in a row.
    Label* keepWidth();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TextBlock block(int width) const;
    int symbolSize() const;
    int symbolRoom() const;
    void relayOut();

    Text text_;
    Color color_;
    std::optional<Symbol> symbol_;
    int lineSpacing_ = 0;
    int lineLimit_ = 0;
    Qt::TextElideMode truncation_ = Qt::ElideRight;
};

} // namespace quillo
