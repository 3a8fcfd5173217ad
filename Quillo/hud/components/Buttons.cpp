/*
 * Paints push buttons by hand. The base class sets what they share: a fixed size, focus by Tab,
 * and a click that runs the action. Each subclass adds its size hint and its painting; titles are
 * measured with the same TextBlock that draws them, so that size and picture agree. Colours are
 * looked up in the palette at each paint.
 */
#include "hud/components/Buttons.h"

#include "hud/components/FocusRing.h"
#include "hud/components/Fonts.h"
#include "hud/components/Shapes.h"
#include "hud/components/TextBlock.h"

#include <QPainter>

namespace quillo {

namespace {

constexpr qreal pressedOpacity = 0.75;

struct PillColors {
    Color text, fill, border;
};

// A disabled secondary pill changes only its text colour. A disabled primary pill also loses its
// solid fill: window-coloured text on the label colour becomes secondary text on a tenth of that
// colour.
PillColors pillColors(PillButtonStyle style, bool isEnabled) {
    if (style == PillButtonStyle::secondary)
        return {isEnabled ? Color::primary : Color::secondary, Color::controlBackground, Color::separator};
    if (isEnabled)
        return {Color::windowBackground, Color::primary, Color::clear};
    return {Color::secondary, Color::primary.opacity(0.1), Color::clear};
}

TextBlock titleOf(const QAbstractButton& button) {
    return {button.text(), {button.font()}};
}

} // namespace

Button::Button(const QString& title, Action action) : QPushButton(title) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setFocusPolicy(Qt::TabFocus);
    // Inside a dialog a push button is auto-default unless told otherwise, and Enter could then
    // press it. runAlert turns this on again for its own buttons.
    setAutoDefault(false);
    // Calling an empty std::function throws, so a missing action is not connected.
    if (action)
        connect(this, &QPushButton::clicked, this, std::move(action));
}

PillButton::PillButton(const QString& title, PillButtonStyle style, Action action)
    : Button(title, std::move(action)), style_(style) {
    setFont(systemFont(14, QFont::Medium));
}

QSize PillButton::sizeHint() const {
    // Adds 18 on each side and keeps a height of at least 32: a title of 40 by 19 gives 76 by 32.
    return titleOf(*this).size().grownBy({18, 0, 18, 0}).expandedTo({0, 32});
}

void PillButton::paintEvent(QPaintEvent*) {
    const PillColors colors = pillColors(style_, isEnabled());
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(isDown() ? pressedOpacity : 1);
    painter.fillPath(capsule(rect()), colors.fill.in(palette()));
    // A primary pill has a clear border, so this stroke leaves no mark on it.
    strokeInside(painter, rect(), height(), colors.border.in(palette()));
    titleOf(*this).draw(painter, rect(), colors.text.in(palette()), Qt::AlignCenter);
    drawFocusRing(painter, *this, height());
}

bool PillButton::hitButton(const QPoint& position) const {
    // A position names the top left corner of its pixel; the added half tests the centre. Clicks
    // in the corners outside the capsule miss the button.
    return capsule(rect()).contains(position + QPointF(0.5, 0.5));
}

LinkButton::LinkButton(const QString& title, Action action) : Button(title, std::move(action)) {
    setFont(systemFont(12));
    setCursor(Qt::PointingHandCursor);
    // Repaints the link when the pointer enters or leaves, because the underline depends on it.
    setAttribute(Qt::WA_Hover);
}

QSize LinkButton::sizeHint() const {
    return titleOf(*this).size();
}

void LinkButton::paintEvent(QPaintEvent*) {
    const QColor color = (isEnabled() ? Color::accent : Color::secondary).in(palette());
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(isDown() ? pressedOpacity : 1);
    // A link has no margin to hold a ring.
    if (showsFocus(*this))
        painter.fillPath(continuousRect(rect(), 3), Color::accent.opacity(0.2).in(palette()));
    // Always underlined, because hints have the same colour.
    const qreal underline = showsFocus(*this) || underMouse() ? 1 : 0.3;
    // The opacities multiply: a disabled link at rest has 0.62 * 0.3, about 0.19, if the label
    // colour is opaque.
    painter.fillRect(0, height() - 1, width(), 1, Color(color).opacity(underline).in(palette()));
    titleOf(*this).draw(painter, rect(), color);
}

SymbolButton::SymbolButton(Symbol symbol, int size, const QString& accessibilityLabel, Action action)
    : Button({}, std::move(action)), symbol_(symbol), size_(size) {
    setAccessibleName(accessibilityLabel);
    setAttribute(Qt::WA_Hover);
}

void SymbolButton::setSymbol(Symbol symbol, const QString& accessibilityLabel) {
    symbol_ = symbol;
    setAccessibleName(accessibilityLabel);
    // A repaint is enough, because the size hint depends on size_ and not on the symbol.
    update();
}

QSize SymbolButton::sizeHint() const {
    // Leaves 4 on each side, where the focus ring fits: a symbol of 16 gives a button of 24.
    return {size_ + 8, size_ + 8};
}

void SymbolButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setOpacity(isDown() ? pressedOpacity : 1);
    QRectF square(0, 0, size_, size_);
    square.moveCenter(QRectF(rect()).center());
    drawSymbol(painter, symbol_, square, (underMouse() ? Color::primary : Color::secondary).in(palette()));
    drawFocusRing(painter, *this, height());
}

} // namespace quillo
