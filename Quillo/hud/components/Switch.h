#pragma once

#include <QCheckBox>
#include <QVariantAnimation>

#include <functional>

namespace quillo {

/// Draws a switch that fills `rect`, with its knob at `position`: 0 is off, 1 is on.
void drawSwitch(QPainter& painter, const QRectF& rect, qreal position, const QPalette& palette);

/// An on/off switch whose title only a screen reader gets.
class Switch : public QCheckBox {
public:
    /// `onToggle` hears the user, not `setChecked`.
    Switch(const QString& title, std::function<void(bool isOn)> onToggle);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& position) const override { return rect().contains(position); }

private:
    void slide(bool isOn);
    qreal knobPosition() const;

    QVariantAnimation slide_{this};
};

} // namespace quillo
