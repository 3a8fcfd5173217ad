#include "hud/components/Accessibility.h"

#include <QAccessibleWidget>
#include <QWidget>

namespace quillo {
namespace {

/// Set on the widgets that `ChildlessElement` speaks for.
constexpr const char* isHiddenProperty = "quilloIsHiddenFromAccessibility";

class ChildlessElement : public QAccessibleWidget {
public:
    ChildlessElement(QWidget* widget, bool isHidden)
        : QAccessibleWidget(widget, isHidden ? QAccessible::Whitespace : QAccessible::StaticText),
          isHidden_(isHidden) {}

    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

    QAccessible::State state() const override {
        QAccessible::State result = QAccessibleWidget::state();
        result.invisible = result.invisible || isHidden_;
        return result;
    }

private:
    const bool isHidden_;
};

QAccessibleInterface* makeElement(const QString&, QObject* object) {
    const QVariant isHidden = object->property(isHiddenProperty);
    return isHidden.isValid() ? new ChildlessElement(static_cast<QWidget*>(object), isHidden.toBool())
                              : nullptr;
}

void makeChildless(QWidget& widget, bool isHidden) {
    QAccessible::installFactory(makeElement);
    // Qt keeps the first interface it makes for a widget, and makes one as soon as a text is set.
    QAccessible::deleteAccessibleInterface(
        QAccessible::uniqueId(QAccessible::queryAccessibleInterface(&widget)));
    widget.setProperty(isHiddenProperty, isHidden);
}

} // namespace

void ignoreAccessibleChildren(QWidget& widget) {
    makeChildless(widget, false);
}

void hideFromAccessibility(QWidget& widget) {
    makeChildless(widget, true);
}

} // namespace quillo
