/*
 * Shows or hides one content widget by scaling the height it asks for with a tween between 0 and
 * 1. Each step of the tween calls updateGeometry, which makes the surrounding layout ask for the
 * height again.
 */
#include "onboarding/views/Disclosure.h"

#include <QEvent>

namespace quillo {

Disclosure::Disclosure(QWidget* content, const Transition& transition)
    : content_(content), openness_(*this, transition, [this] {
          setVisible(openness_.value() > 0);
          updateGeometry();
      }) {
    content_->setParent(this);
    hide();
}

void Disclosure::setOpen(bool isOpen) {
    // Must come before moveTo, because a Tween jumps straight to its target while its widget is
    // invisible.
    if (isOpen)
        show();
    openness_.moveTo(isOpen ? 1 : 0);
}

QSize Disclosure::sizeHint() const {
    return {0, heightForWidth(width())};
}

int Disclosure::heightForWidth(int width) const {
    // Content 120 high with the tween at 0.25 gives 30.
    return qRound(content_->heightForWidth(width) * openness_.value());
}

bool Disclosure::event(QEvent* event) {
    // The content keeps its full height, so that it is cut off rather than squeezed.
    if (event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest)
        content_->resize(width(), content_->heightForWidth(width()));
    if (event->type() == QEvent::LayoutRequest)
        updateGeometry();
    return QWidget::event(event);
}

} // namespace quillo
