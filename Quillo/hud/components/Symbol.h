#pragma once

#include "hud/components/Color.h"

#include <QWidget>

namespace quillo {

/// The one-colour pictures that go with text.
enum class Symbol {
    accessibility,
    appDashed,
    arrowClockwise,
    arrowDownCircle,
    arrowRight,
    arrowRightCircleFill,
    battery75,
    bubbleLeftAndBubbleRightFill,
    bubbleLeftAndTextBubbleRight,
    characterBookClosed,
    checkmarkCircleFill,
    chevronRight,
    chevronUpChevronDown,
    circle,
    circleDotted,
    cursorarrow,
    exclamationmarkCircleFill,
    exclamationmarkTriangle,
    exclamationmarkTriangleFill,
    gearshape,
    gearshapeFill,
    globe,
    handRaisedFill,
    hourglass,
    infoCircle,
    keyboard,
    lockFill,
    lockShield,
    lockShieldFill,
    mic,
    micFill,
    minusCircleFill,
    pauseFill,
    playFill,
    power,
    recordCircle,
    waveform,
    waveformSlash,
    wifi,
};

inline constexpr int symbolCount = static_cast<int>(Symbol::wifi) + 1;

/// Fills the symbol with the brush, sharp at the painter's scale. It is as large as a square in the middle
/// of `rect` can be. A gradient is in the painter's coordinates.
void drawSymbol(QPainter& painter, Symbol symbol, const QRectF& rect, const QBrush& brush);

/// For menus and lists: drawn in the colours of the moment, whatever the size. `color` is for a row that is
/// neither disabled nor highlighted.
QIcon symbolIcon(Symbol symbol, Color color = Color::primary);

/// A symbol on its own, `size` points square, or in the middle of another fixed size. Decoration only.
class SymbolView : public QWidget {
public:
    SymbolView(Symbol symbol, int size, Color color = Color::primary);

    void setSymbol(Symbol symbol);
    void setColor(Color color);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Symbol symbol_;
    int size_;
    Color color_;
};

} // namespace quillo
