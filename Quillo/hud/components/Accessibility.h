#pragma once

class QWidget;

namespace quillo {

/// A screen reader hears the widget's own accessible name and description, and nothing of what is in it.
void ignoreAccessibleChildren(QWidget& widget);

/// Screen readers skip the widget with all that is in it.
void hideFromAccessibility(QWidget& widget);

} // namespace quillo
