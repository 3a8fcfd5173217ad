#pragma once

#include <QAccessible>

class QWidget;

namespace quillo {

/// Tells screen readers what a widget without controls of its own is, such as a heading or a group.
void setAccessibleRole(QWidget& widget, QAccessible::Role role, const QString& name);

} // namespace quillo
