#pragma once

#include <QBoxLayout>
#include <QWidget>

#include <initializer_list>
#include <variant>

namespace quillo {

/// Flexible space along a stack.
struct Spacer {
    int minimum = 0;
};

using StackItem = std::variant<QWidget*, QLayout*, Spacer>;

/// A column without margins. Whatever can be as wide as the column is; the rest is aligned.
/// Hidden widgets take no room and no spacing.
QBoxLayout* vstack(int spacing, std::initializer_list<StackItem> items,
                   Qt::Alignment alignment = Qt::AlignLeft);

/// A row without margins, its items at their own height.
QBoxLayout* hstack(int spacing, std::initializer_list<StackItem> items,
                   Qt::Alignment alignment = Qt::AlignVCenter);

/// Adds to the end of a stack made above. The alignment is the stack's usual one unless given.
void append(QBoxLayout& stack, const StackItem& item, Qt::Alignment alignment = {});

QBoxLayout* padded(QBoxLayout* stack, const QMargins& margins);
QBoxLayout* padded(QBoxLayout* stack, int horizontal, int vertical);
QBoxLayout* padded(QBoxLayout* stack, int all);

/// A bare widget around the layout, to show, hide or size it as one.
QWidget* group(QLayout* layout);

} // namespace quillo
