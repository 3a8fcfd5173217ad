#pragma once

#include "base/Scheduler.h"

#include <QWidget>

namespace quillo {

class HUDModel;

/// The overlay's window, which draws a `HUDView` of the model. It floats over every other window, on every
/// desktop, and never takes the keyboard or a click.
class HUDHostingView final : public QWidget {
public:
    /// What becomes of the margin around the card.
    enum class Margin {
        translucent,
        cutAway, ///< Without a compositor it would be a black box.
    };

    HUDHostingView(const HUDModel& model, Scheduler& scheduler);

    /// Does the slow part of the first showing.
    void warmUp();

    void place(const QRect& frame, Margin margin);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void modelChanged();
    void scheduleClockTick();
    void draw(QPainter& painter, const HUDModel& model, const QRect& bounds) const;

    const HUDModel& model_;
    Scheduler& scheduler_;
    Margin margin_ = Margin::translucent;
    bool isWarm_ = false;
    Cancellable clockTick_;
    Cancellable subscription_;
};

} // namespace quillo
