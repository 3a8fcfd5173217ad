#pragma once

#include <QRect>

namespace quillo {

/// The transparent margin around the overlay's card, which leaves room for its glow and shadow.
inline constexpr int hudMargin = 22;

/// Where the overlay goes: centred near the bottom of the part of a screen that panels leave free.
QRect hudFrame(QSizeF fittingSize, const QRect& visibleFrame);

} // namespace quillo
