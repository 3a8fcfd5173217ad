#pragma once

#include <QRect>

class QScreen;

namespace quillo {

/// The transparent margin around the overlay's card, which leaves room for its glow and shadow.
inline constexpr int hudMargin = 22;

/// The main screen when the pointer is on none; null without any screen.
QScreen* screenUnderMouse();

/// Where the overlay goes: centred near the bottom of the part of a screen that panels leave free.
QRect hudFrame(QSizeF fittingSize, const QRect& visibleFrame);

} // namespace quillo
