#include "settings/FieldFrame.h"

#include "hud/components/Stacks.h"

#include <QEvent>
#include <QGuiApplication>
#include <QInputMethod>

namespace quillo {
namespace {

/// Qt does this when a field gets the focus, but not when it then moves with its parent, as a new row does.
/// The list of candidates would stand where the field once was.
void tellInputMethodWhereItIs(const QWidget& field) {
    const QPoint origin = field.mapTo(field.window(), QPoint());
    QGuiApplication::inputMethod()->setInputItemTransform(QTransform::fromTranslate(origin.x(), origin.y()));
}

} // namespace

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
    else if ((event->type() == QEvent::Paint || event->type() == QEvent::InputMethod) && field_->hasFocus())
        tellInputMethodWhereItIs(*field_);
    return false;
}

void FieldFrame::mousePressEvent(QMouseEvent*) {
    field_->setFocus(Qt::MouseFocusReason);
}

} // namespace quillo
