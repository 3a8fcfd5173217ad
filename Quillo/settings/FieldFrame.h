#pragma once

#include "hud/components/Card.h"

namespace quillo {

/// The rounded background and border of a text field. The border lights up while the field has the focus.
class FieldFrame : public Card {
public:
    /// The field must draw no frame of its own.
    FieldFrame(QWidget* field, qreal cornerRadius, const QMargins& padding);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QWidget* const field_;
};

} // namespace quillo
