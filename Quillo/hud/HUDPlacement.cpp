/*
 * Picks the screen for the overlay and computes its window frame there.
 */
#include "hud/HUDPlacement.h"

#include <QCursor>
#include <QGuiApplication>

#include <algorithm>

namespace quillo {
namespace {

constexpr double widestCard = 400;
constexpr int cardLift = 40;

} // namespace

QScreen* screenUnderMouse() {
    QScreen* screen = QGuiApplication::screenAt(QCursor::pos());
    return screen ? screen : QGuiApplication::primaryScreen();
}

QRect hudFrame(QSizeF fittingSize, const QRect& visibleFrame) {
    const QRectF visible = visibleFrame;
    // The limit applies to the card, so the window may be 400 + 2 * 22 = 444 wide.
    const int width = qRound(std::min({visible.width(), widestCard + 2 * hudMargin, fittingSize.width()}));
    const int height = qRound(fittingSize.height());
    // Lets the window's margin hang lower so that the card itself ends 40 above the edge: with a
    // bottom of 1000, the window ends at 982 and the card at 960.
    const int bottom = qRound(visible.bottom()) - cardLift + hudMargin;
    return {qRound(visible.center().x() - width / 2.0), bottom - height, width, height};
}

} // namespace quillo
