#pragma once

#include <QIcon>

#include <functional>

namespace quillo {

using IconDrawing = std::function<void(QPainter& painter, const QRect& rect, QIcon::Mode mode)>;

/// An icon that is drawn anew for each size and use, so it is never scaled or stale.
QIcon drawnIcon(IconDrawing drawing);

} // namespace quillo
