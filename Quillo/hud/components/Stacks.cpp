/*
 * Builds rows and columns from lists of widgets, layouts and spacers. vstack and hstack go through
 * fill, which hands each item to append, and that chooses by the item's kind and the stack's
 * direction. The stacks come back without a parent, to be nested in another stack or set on a
 * widget, which then takes over the widgets inside.
 */
#include "hud/components/Stacks.h"

namespace quillo {

namespace {

bool isRow(const QBoxLayout& stack) {
    return stack.direction() == QBoxLayout::LeftToRight;
}

// A fixed size fails both tests: it caps the maximum width, and a Fixed policy lacks the grow
// flag.
bool canWiden(const QWidget& widget) {
    return widget.maximumWidth() == QWIDGETSIZE_MAX &&
           (widget.sizePolicy().horizontalPolicy() & QSizePolicy::GrowFlag);
}

// The minimum is given as the size hint, below which MinimumExpanding does not shrink. Across the
// stack the spacer asks for nothing.
void appendSpacer(QBoxLayout& stack, Spacer spacer) {
    stack.addSpacerItem(
        isRow(stack)
            ? new QSpacerItem(spacer.minimum, 0, QSizePolicy::MinimumExpanding, QSizePolicy::Minimum)
            : new QSpacerItem(0, spacer.minimum, QSizePolicy::Minimum, QSizePolicy::MinimumExpanding));
}

void appendWidget(QBoxLayout& stack, QWidget* widget, Qt::Alignment alignment) {
    // Without an alignment, a widget of fixed size would hold the whole stack to that size.
    if (isRow(stack))
        stack.addWidget(widget, 0, alignment ? alignment : Qt::AlignVCenter);
    else if (canWiden(*widget))
        stack.addWidget(widget);
    else
        stack.addWidget(widget, 0, alignment ? alignment : Qt::AlignLeft);
}

QBoxLayout* fill(QBoxLayout* stack, int spacing, std::initializer_list<StackItem> items,
                 Qt::Alignment alignment) {
    // Without this the layout would take the style's default margins, and nested stacks would add
    // them up.
    stack->setContentsMargins({});
    stack->setSpacing(spacing);
    for (const StackItem& item : items)
        append(*stack, item, alignment);
    return stack;
}

} // namespace

QBoxLayout* vstack(int spacing, std::initializer_list<StackItem> items, Qt::Alignment alignment) {
    return fill(new QVBoxLayout, spacing, items, alignment);
}

QBoxLayout* hstack(int spacing, std::initializer_list<StackItem> items, Qt::Alignment alignment) {
    return fill(new QHBoxLayout, spacing, items, alignment);
}

void append(QBoxLayout& stack, const StackItem& item, Qt::Alignment alignment) {
    if (const auto* spacer = std::get_if<Spacer>(&item))
        appendSpacer(stack, *spacer);
    else if (const auto* widget = std::get_if<QWidget*>(&item))
        appendWidget(stack, *widget, alignment);
    else if (isRow(stack)) // Qt gives an aligned layout too little height for wrapped text, a widget enough.
        appendWidget(stack, group(std::get<QLayout*>(item)), alignment);
    else
        stack.addLayout(std::get<QLayout*>(item));
}

QBoxLayout* padded(QBoxLayout* stack, const QMargins& margins) {
    stack->setContentsMargins(margins);
    return stack;
}

QBoxLayout* padded(QBoxLayout* stack, int horizontal, int vertical) {
    // Replaces earlier margins instead of adding to them. 8 and 4 give 8 left and right, 4 above
    // and below.
    return padded(stack, {horizontal, vertical, horizontal, vertical});
}

QBoxLayout* padded(QBoxLayout* stack, int all) {
    return padded(stack, all, all);
}

QWidget* group(QLayout* layout) {
    // Has no parent until it is placed in a layout or given one.
    auto* widget = new QWidget;
    widget->setLayout(layout);
    return widget;
}

} // namespace quillo
