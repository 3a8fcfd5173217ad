#include "hud/components/Card.h"

#include "hud/components/Stacks.h"

#include <QGraphicsEffect>
#include <QPainter>

namespace quillo {

namespace {

/// Only an effect may paint outside its widget. Qt's own shadow effect blurs the text too at scale 2.
class ShadowEffect : public QGraphicsEffect {
public:
    ShadowEffect(const Shadow& shadow, qreal cornerRadius) : shadow_(shadow), cornerRadius_(cornerRadius) {}

    QRectF boundingRectFor(const QRectF& rect) const override { return shadowBounds(rect, shadow_) | rect; }

protected:
    void draw(QPainter* painter) override {
        drawShadow(*painter, sourceBoundingRect(), cornerRadius_, shadow_);
        drawSource(painter);
    }

private:
    const Shadow shadow_;
    const qreal cornerRadius_;
};

} // namespace

Card::Card(QLayout* content, qreal cornerRadius, Color fill) : cornerRadius_(cornerRadius), fill_(fill) {
    setLayout(content);
}

void Card::setFill(Color fill) {
    if (std::exchange(fill_, fill) != fill)
        update();
}

void Card::setBorder(Color border) {
    if (std::exchange(border_, border) != border)
        update();
}

Card* Card::setShadow(const Shadow& shadow) {
    setGraphicsEffect(new ShadowEffect(shadow, cornerRadius_));
    return this;
}

void Card::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(continuousRect(rect(), cornerRadius_), fill_.in(palette()));
    if (border_ != Color::clear)
        strokeInside(painter, rect(), cornerRadius_, border_.in(palette()));
}

Card* cardBackground(QBoxLayout* content) {
    return new Card(padded(content, 16));
}

Divider::Divider(int inset) : inset_(inset) {
    setFixedHeight(1);
}

void Divider::paintEvent(QPaintEvent*) {
    QPainter(this).fillRect(rect().adjusted(inset_, 0, -inset_, 0),
                            Color::separator.opacity(0.7).in(palette()));
}

} // namespace quillo
