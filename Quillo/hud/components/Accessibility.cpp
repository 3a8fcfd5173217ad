/*
 * Swaps the accessibility interface that Qt would give a widget for one with a chosen role,
 * without children or marked invisible. The public functions each build a replacement and pass it
 * to replaceInterface, which removes the cached interface before it registers the new one.
 */
#include "hud/components/Accessibility.h"

#include <QAccessibleWidget>
#include <QWidget>

namespace quillo {
namespace {

class ChildlessElement : public QAccessibleWidget {
public:
    using QAccessibleWidget::QAccessibleWidget;

    // The three overrides have to agree: a count of 0 goes with no child at any index and -1 for
    // any child that is looked up.
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
};

class HiddenElement : public ChildlessElement {
public:
    explicit HiddenElement(QWidget* widget) : ChildlessElement(widget, QAccessible::Whitespace) {}

    QAccessible::State state() const override {
        // Starts from the widget's real state, so its other flags are kept.
        QAccessible::State result = ChildlessElement::state();
        result.invisible = true;
        return result;
    }
};

/// Qt keeps one interface for each widget and deletes it with the widget.
void replaceInterface(QWidget& widget, QAccessibleInterface* replacement) {
    // The query makes and caches an interface if there is none yet.
    if (QAccessibleInterface* standard = QAccessible::queryAccessibleInterface(&widget))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(standard));
    QAccessible::registerAccessibleInterface(replacement);
}

} // namespace

void setAccessibleRole(QWidget& widget, QAccessible::Role role, const QString& name) {
    widget.setAccessibleName(name);
    replaceInterface(widget, new QAccessibleWidget(&widget, role));
}

void ignoreAccessibleChildren(QWidget& widget) {
    replaceInterface(widget, new ChildlessElement(&widget, QAccessible::StaticText));
}

void hideFromAccessibility(QWidget& widget) {
    replaceInterface(widget, new HiddenElement(&widget));
}

} // namespace quillo
