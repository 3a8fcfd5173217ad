/*
 * Works widgets through Qt events and finds them by the names they show. Each action settles
 * afterwards, so that its effects are in place before the test looks again. Keys and composed text
 * go to the widget with the focus, and throw when there is none.
 */
#include "support/Widgets.h"

#include <QAbstractButton>
#include <QApplication>
#include <QInputMethodEvent>
#include <QLabel>
#include <QTest>

namespace quillo::test {

namespace {

QWidget& focused() {
    if (!QApplication::focusWidget())
        throw std::runtime_error("Nothing has the focus");
    return *QApplication::focusWidget();
}

} // namespace

void settle() {
    // Each nested layout takes a turn to pass a change on to its parent.
    for (int turn = 0; turn < 10; ++turn) {
        QCoreApplication::processEvents();
        // `processEvents` does not carry out `deleteLater`, so those deletions are sent by hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

void present(QWidget& window) {
    window.show();
    window.activateWindow();
    settle();
}

QString spokenName(const QWidget& widget) {
    // A widget without a `text` property gets an empty name here.
    return widget.accessibleName().isEmpty() ? widget.property("text").toString() : widget.accessibleName();
}

QStringList shownTexts(const QWidget& parent) {
    QStringList texts;
    for (const QWidget* widget : parent.findChildren<QWidget*>()) {
        const bool hasTitle =
            qobject_cast<const QLabel*>(widget) || qobject_cast<const QAbstractButton*>(widget);
        // Asks whether the widget would show if the parent did, so the parent itself may still be
        // hidden.
        if (hasTitle && widget->isVisibleTo(&parent))
            texts.append(widget->property("text").toString());
    }
    // A null string equals an empty one, so blank titles go too.
    texts.removeAll(QString());
    return texts;
}

void click(const QWidget& parent, const QString& name) {
    QTest::mouseClick(&shown<QAbstractButton>(parent, name), Qt::LeftButton);
    settle();
}

void pressKey(Qt::Key key) {
    QTest::keyClick(&focused(), key);
    settle();
}

void composeText(const QString& unfinished) {
    QInputMethodEvent event(unfinished, {});
    QCoreApplication::sendEvent(&focused(), &event);
    settle();
}

void commitText(const QString& text) {
    QInputMethodEvent event;
    event.setCommitString(text);
    QCoreApplication::sendEvent(&focused(), &event);
    settle();
}

QStringList tabOrder() {
    QStringList names;
    QWidgetList visited;
    // Ends at any widget seen before, so a round that never returns to its start ends too.
    while (!visited.contains(&focused())) {
        visited.append(&focused());
        names.append(spokenName(focused()));
        pressKey(Qt::Key_Tab);
    }
    return names;
}

} // namespace quillo::test
