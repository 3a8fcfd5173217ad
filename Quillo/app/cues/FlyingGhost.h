#pragma once

#include "app/cues/CueWindow.h"
#include "base/Scheduler.h"

#include <QVariantAnimation>

class QPainterPath;

namespace quillo {

/// Where a window's picture ends up: a miniature centred on the status item.
QRect flightDestination(QSize window, const QRect& itemFrame);

/// The picture of a window, which shrinks from where the window is into the status item.
class FlyingGhost final : public CueWindow {
public:
    /// `onArrival` must leave deleting the ghost to a later turn.
    FlyingGhost(WindowSystem& windowSystem, QWidget& window, const QRect& itemFrame, Task onArrival);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void moveTo(const QRect& frame);
    QPainterPath outline() const;

    const QPixmap picture_;
    QVariantAnimation flight_;
};

} // namespace quillo
