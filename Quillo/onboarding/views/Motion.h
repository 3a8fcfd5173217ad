#pragma once

#include <QVariantAnimation>

#include <chrono>
#include <functional>

class QWidget;

namespace quillo {

/// With reduced motion, everything jumps to where it would have ended.
enum class Motion { full, reduced };

/// How one kind of change is animated.
struct Transition {
    Motion motion;
    std::chrono::milliseconds duration;
    QEasingCurve::Type curve = QEasingCurve::InOutQuad;
};

/// A number that a widget draws, and that glides to each new target while the widget is on screen.
class Tween {
public:
    /// `onStep` runs for every new value. Without one, the widget is repainted.
    Tween(QWidget& widget, const Transition& transition, std::function<void()> onStep = nullptr);

    qreal value() const { return value_; }
    void moveTo(qreal target);

private:
    void step(qreal value);

    QWidget& widget_;
    const Motion motion_;
    const std::function<void()> onStep_;
    qreal value_ = 0;
    qreal target_ = 0;
    QVariantAnimation animation_;
};

/// Call it just before changing the widget: what it shows now fades out over what it shows next.
void crossFade(QWidget& widget, const Transition& transition);

} // namespace quillo
