/*
 * Draws one-colour symbols from embedded SVG files, at the exact pixel size needed and in whatever
 * brush is given. mask renders a file once for each size and caches it without colour; drawSymbol
 * tints a copy and places it on the pixel grid. symbolIcon and SymbolView both paint through
 * drawSymbol and look up their colours at that moment, so they follow a change of palette when
 * they are next drawn.
 */
#include "hud/components/Symbol.h"

#include "hud/components/DrawnIcon.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPixmapCache>
#include <QSvgRenderer>
#include <QtMath>

namespace quillo {

namespace {

/// The build embeds the files that this table names: "own" ones are in Resources/Symbols.
const char* fileName(Symbol symbol) {
    // There is no default case, so that a compiler can warn when a new symbol has no file here.
    // The names also serve as cache keys, so symbols that share one share a picture.
    switch (symbol) {
    case Symbol::accessibility: return "bootstrap/universal-access";
    case Symbol::appDashed: return "own/app-dashed";
    case Symbol::arrowClockwise: return "bootstrap/arrow-clockwise";
    case Symbol::arrowDownCircle: return "bootstrap/arrow-down-circle";
    case Symbol::arrowRight: return "bootstrap/arrow-right";
    case Symbol::arrowRightCircleFill: return "bootstrap/arrow-right-circle-fill";
    case Symbol::battery75: return "own/battery-75";
    case Symbol::bubbleLeftAndBubbleRightFill: return "own/bubbles-fill";
    case Symbol::bubbleLeftAndTextBubbleRight: return "bootstrap/chat-left-text";
    case Symbol::characterBookClosed: return "bootstrap/journal-text";
    case Symbol::checkmarkCircleFill: return "bootstrap/check-circle-fill";
    case Symbol::chevronRight: return "own/chevron-right";
    case Symbol::chevronUpChevronDown: return "own/chevron-up-down";
    case Symbol::circle: return "bootstrap/circle";
    case Symbol::circleDotted: return "own/circle-dotted";
    case Symbol::cursorarrow: return "own/pointer";
    case Symbol::exclamationmarkCircleFill: return "bootstrap/exclamation-circle-fill";
    case Symbol::exclamationmarkTriangle: return "bootstrap/exclamation-triangle";
    case Symbol::exclamationmarkTriangleFill: return "bootstrap/exclamation-triangle-fill";
    case Symbol::gearshape: return "bootstrap/gear";
    case Symbol::gearshapeFill: return "bootstrap/gear-fill";
    case Symbol::globe: return "bootstrap/globe";
    case Symbol::handRaisedFill: return "own/hand-raised-fill";
    case Symbol::hourglass: return "bootstrap/hourglass-split";
    case Symbol::infoCircle: return "bootstrap/info-circle";
    case Symbol::keyboard: return "bootstrap/keyboard";
    case Symbol::lockFill: return "bootstrap/lock-fill";
    case Symbol::lockShield: return "bootstrap/shield-lock";
    case Symbol::lockShieldFill: return "bootstrap/shield-lock-fill";
    case Symbol::mic: return "bootstrap/mic";
    case Symbol::micFill: return "bootstrap/mic-fill";
    case Symbol::minusCircleFill: return "bootstrap/dash-circle-fill";
    case Symbol::pauseFill: return "own/pause-fill";
    case Symbol::playFill: return "own/play-fill";
    case Symbol::power: return "bootstrap/power";
    case Symbol::recordCircle: return "bootstrap/record-circle";
    case Symbol::waveform: return "own/waveform";
    case Symbol::waveformSlash: return "own/waveform-slash";
    case Symbol::wifi: return "bootstrap/wifi";
    }
    return "";
}

// Size is in device pixels. Colour is not part of the key, so one entry serves a symbol in
// whatever colour it is drawn.
QPixmap mask(Symbol symbol, int pixels) {
    const QString key = QString::asprintf("symbol %s %d", fileName(symbol), pixels);
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap))
        return pixmap;
    pixmap = QPixmap(pixels, pixels);
    // A new pixmap has undefined contents, and the tint later relies on the alpha around the
    // symbol being zero.
    pixmap.fill(Qt::transparent);
    {
        QPainter painter(&pixmap);
        QSvgRenderer(QString(":/symbols/%1.svg").arg(fileName(symbol))).render(&painter);
    }
    QPixmapCache::insert(key, pixmap);
    return pixmap;
}

} // namespace

void drawSymbol(QPainter& painter, Symbol symbol, const QRectF& rect, const QBrush& brush) {
    const QTransform toDevice = painter.deviceTransform();
    // The length that one unit along x has on the device, which stays right when the painter is
    // rotated. It includes the screen's pixel ratio, so a 20 by 12 rectangle at double scale gives
    // a symbol of 24 pixels. One factor serves both axes, so the scaling must be uniform.
    const qreal scale = std::hypot(toDevice.m11(), toDevice.m12());
    const int pixels = qRound(std::min(rect.width(), rect.height()) * scale);
    if (pixels <= 0)
        return;
    // On whole device pixels, where it needs no resampling.
    const QPoint corner = (toDevice.map(rect.center()) - QPointF(pixels, pixels) / 2).toPoint();
    // Back in the painter's coordinates, as drawPixmap applies the transform again. At double
    // scale, a centre at 10.3 is device pixel 20.6; less half of 24 that is 8.6, rounded to 9, so
    // the symbol starts at 4.5.
    const QRectF target = toDevice.inverted().mapRect(QRectF(corner, QSizeF(pixels, pixels)));

    // Shares its data with the cached pixmap until the painter below opens it, which makes a copy
    // and leaves the cache untinted.
    QPixmap pixmap = mask(symbol, pixels);
    {
        QPainter tint(&pixmap);
        tint.setCompositionMode(QPainter::CompositionMode_SourceIn);
        // Gives the pixmap the painter's coordinates, with the corner of target at its origin. A
        // gradient brush therefore falls on the symbol just as it would on the surface around it.
        tint.scale(scale, scale);
        tint.translate(-target.topLeft());
        tint.fillRect(target, brush);
    }
    painter.drawPixmap(target, pixmap, pixmap.rect());
}

QIcon symbolIcon(Symbol symbol, Color color) {
    // The lambda keeps the symbol and the colour's role but reads the palette on each drawing. A
    // palette captured here would leave old icons in the colours of the former appearance.
    return drawnIcon([symbol, color](QPainter& painter, const QRect& rect, QIcon::Mode mode) {
        const Color usual = mode == QIcon::Disabled ? Color::secondary : color;
        const QPalette palette = QGuiApplication::palette();
        // A menu asks for the active mode, a list for the selected one, on their highlighted row.
        const bool isHighlighted = mode == QIcon::Active || mode == QIcon::Selected;
        drawSymbol(painter, symbol, rect, isHighlighted ? palette.highlightedText() : usual.in(palette));
    });
}

SymbolView::SymbolView(Symbol symbol, int size, Color color) : symbol_(symbol), size_(size), color_(color) {
    setFixedSize(size, size);
    // Clicks go to whatever the symbol lies on, such as a button.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void SymbolView::setSymbol(Symbol symbol) {
    symbol_ = symbol;
    update();
}

void SymbolView::setColor(Color color) {
    color_ = color;
    update();
}

void SymbolView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QRectF square(0, 0, size_, size_);
    // Centred because the widget may have been given another fixed size than the symbol's: a
    // symbol of 16 in a widget of 24 starts at 4.
    square.moveCenter(QRectF(rect()).center());
    drawSymbol(painter, symbol_, square, color_.in(palette()));
}

} // namespace quillo
