#include "settings/FieldFrame.h"

#include "hud/components/Stacks.h"

#include <QEvent>

namespace quillo {

FieldFrame::FieldFrame(QWidget* field, qreal cornerRadius, const QMargins& padding)
    : Card(padded(vstack(0, {field}), padding), cornerRadius, Color::textBackground), field_(field) {
    setBorder(Color::separator);
    field->installEventFilter(this);
}

bool FieldFrame::eventFilter(QObject*, QEvent* event) {
    if (event->type() == QEvent::FocusIn)
        setBorder(Color::accent);
    else if (event->type() == QEvent::FocusOut)
        setBorder(Color::separator);
    return false;
}

void FieldFrame::mousePressEvent(QMouseEvent*) {
    field_->setFocus(Qt::MouseFocusReason);
}

} // namespace quillo
