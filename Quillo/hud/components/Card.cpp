/*
 * Paints a rounded panel behind a layout, with an optional shadow, and a hairline divider. The
 * shadow is a widget of its own that filters the card's events and follows its parent, geometry
 * and visibility. The card holds it in a QPointer, because their common parent may delete it
 * first.
 */
#include "hud/components/Card.h"

#include "hud/components/Stacks.h"

#include <QEvent>
#include <QPainter>

namespace quillo {

namespace {

/// A widget cannot paint outside itself, so the shadow is a sibling that keeps beneath the card.
class ShadowView : public QWidget {
public:
    ShadowView(QWidget& card, qreal cornerRadius, const Shadow& shadow)
        : card_(card), cornerRadius_(cornerRadius), shadow_(shadow) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        card.installEventFilter(this);
        // The card may have no parent yet; the shadow then stays unshown until ParentChange
        // arrives.
        follow();
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
        case QEvent::ParentChange:
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::ShowToParent:
        case QEvent::HideToParent: follow(); break;
        default: break;
        }
        // The filter only watches, so the card still gets the event.
        return false;
    }

    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        // Turns the card's place in the parent into the shadow's own coordinates: a card at x 20
        // under a shadow at x 8 is drawn at 12.
        drawShadow(painter, card_.geometry().translated(-pos()), cornerRadius_, shadow_);
    }

private:
    void follow() {
        // setParent hides a widget, so setVisible has to come after it.
        if (parentWidget() != card_.parentWidget())
            setParent(card_.parentWidget());
        if (!parentWidget())
            return;
        setGeometry(shadowBounds(card_.geometry(), shadow_).toAlignedRect());
        stackUnder(&card_);
        // isHidden asks about the card itself. isVisible would also be false while just the window
        // is not shown yet, and the shadow would be hidden with it.
        setVisible(!card_.isHidden());
    }

    QWidget& card_;
    const qreal cornerRadius_;
    const Shadow shadow_;
};

} // namespace

Card::Card(QLayout* content, qreal cornerRadius, Color fill) : cornerRadius_(cornerRadius), fill_(fill) {
    setLayout(content);
}

Card::~Card() {
    // The shadow refers to the card and must not outlive it. If the parent has deleted it already,
    // the pointer is null and this does nothing.
    delete shadow_;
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
    delete shadow_;
    shadow_ = new ShadowView(*this, cornerRadius_, shadow);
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
