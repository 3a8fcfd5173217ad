#include "onboarding/views/Motion.h"

#include <QPainter>
#include <QWidget>

namespace quillo {
namespace {

/// A picture of the widget beneath it, which fades and then deletes itself.
class Afterimage : public QWidget {
public:
    Afterimage(QWidget& widget, const Transition& transition)
        : picture_(pictureOf(widget)), fade_(*this, transition, [this] { faded(); }) {
        setParent(&widget);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setGeometry(widget.rect());
        show();
        fade_.moveTo(1);
        // The change that follows may add widgets, which would lie on top.
        QMetaObject::invokeMethod(this, &QWidget::raise, Qt::QueuedConnection);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setOpacity(1 - fade_.value());
        painter.drawPixmap(0, 0, picture_);
    }

private:
    /// Taken from the window, so that it includes what shows through the widget.
    static QPixmap pictureOf(QWidget& widget) {
        return widget.window()->grab({widget.mapTo(widget.window(), QPoint()), widget.size()});
    }

    void faded() {
        update();
        if (fade_.value() >= 1)
            deleteLater();
    }

    const QPixmap picture_;
    Tween fade_;
};

} // namespace

Tween::Tween(QWidget& widget, const Transition& transition, std::function<void()> onStep)
    : widget_(widget), motion_(transition.motion), onStep_(std::move(onStep)) {
    animation_.setDuration(static_cast<int>(transition.duration.count()));
    animation_.setEasingCurve(transition.curve);
    QObject::connect(&animation_, &QVariantAnimation::valueChanged, &animation_,
                     [this](const QVariant& value) {
                         // Setting the two ends announces values too.
                         if (animation_.state() == QAbstractAnimation::Running)
                             step(value.toReal());
                     });
}

void Tween::moveTo(qreal target) {
    if (std::exchange(target_, target) == target)
        return;
    animation_.stop();
    if (motion_ == Motion::reduced || !widget_.isVisible())
        return step(target);
    animation_.setStartValue(value_);
    animation_.setEndValue(target);
    animation_.start();
}

void Tween::step(qreal value) {
    value_ = value;
    if (onStep_)
        onStep_();
    else
        widget_.update();
}

void crossFade(QWidget& widget, const Transition& transition) {
    if (transition.motion == Motion::full && widget.isVisible())
        new Afterimage(widget, transition);
}

} // namespace quillo
