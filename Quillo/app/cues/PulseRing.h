#pragma once

#include "app/cues/CueWindow.h"

#include <QVariantAnimation>

class QPainterPath;

namespace quillo {

/// A ring around the status item that grows and fades three times.
class PulseRing final : public CueWindow {
public:
    PulseRing(WindowSystem& windowSystem, const QRect& itemFrame);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void setProgress(double progress);
    QPainterPath outline(double lineWidth) const;

    QRectF ring_; ///< At its smallest, in the window's coordinates.
    double progress_ = 0;
    QVariantAnimation pulse_;
};

} // namespace quillo
