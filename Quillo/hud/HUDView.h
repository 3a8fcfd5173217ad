#pragma once

#include "hud/Figure.h"
#include "hud/HUDBackground.h"
#include "hud/HUDModel.h"

namespace quillo {

/// Whole minutes and seconds, such as "62:05".
QString elapsedString(Duration interval);

/// What a screen reader says for the overlay.
QString accessibilityText(const HUDModel& model);

/// The picture of the model at one moment: a card with a transparent margin around it.
class HUDView {
public:
    HUDView(const HUDModel& model, TimePoint now);

    QSizeF fittingSize() const;

    /// The card, when the view is in the middle of `bounds`.
    HUDBackground background(const QRectF& bounds) const;

    void drawContent(QPainter& painter, const QRectF& bounds) const;

private:
    Figure content_;
    bool isAtWork_;
};

} // namespace quillo
