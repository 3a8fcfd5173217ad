#pragma once

#include <QAccessible>

class QWidget;

namespace quillo {

/// Tells screen readers what a widget without controls of its own is, such as a heading or a group.
void setAccessibleRole(QWidget& widget, QAccessible::Role role, const QString& name);

/// A screen reader hears the widget's own accessible name and description, and nothing of what is in it.
void ignoreAccessibleChildren(QWidget& widget);

/// Screen readers skip the widget with all that is in it.
void hideFromAccessibility(QWidget& widget);

} // namespace quillo
