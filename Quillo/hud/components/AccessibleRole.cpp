#include "hud/components/AccessibleRole.h"

#include <QAccessibleWidget>
#include <QWidget>

namespace quillo {

void setAccessibleRole(QWidget& widget, QAccessible::Role role, const QString& name) {
    widget.setAccessibleName(name);
    // Qt keeps one interface for each widget and deletes it with the widget.
    if (QAccessibleInterface* standard = QAccessible::queryAccessibleInterface(&widget))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(standard));
    QAccessible::registerAccessibleInterface(new QAccessibleWidget(&widget, role));
}

} // namespace quillo
