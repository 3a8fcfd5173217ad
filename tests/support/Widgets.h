#pragma once

#include <QStringList>
#include <QWidget>

#include <stdexcept>

// Reading and working a window as its user does: by what it shows.

namespace quillo::test {

/// Runs the event loop until layouts, focus changes and deletions have come to rest.
void settle();

/// Shows the window and gives it the keyboard.
void present(QWidget& window);

/// What a screen reader calls the widget.
QString spokenName(const QWidget& widget);

/// The texts of the labels and buttons that are on show.
QStringList shownTexts(const QWidget& parent);

/// The widgets of this type and name that are on show, in the order they were added.
template <typename Widget>
QList<Widget*> allShown(const QWidget& parent, const QString& name) {
    QList<Widget*> widgets = parent.findChildren<Widget*>();
    widgets.removeIf(
        [&](Widget* widget) { return !widget->isVisibleTo(&parent) || spokenName(*widget) != name; });
    return widgets;
}

/// The first of `allShown`. Throws when there is none.
template <typename Widget>
Widget& shown(const QWidget& parent, const QString& name) {
    const QList<Widget*> widgets = allShown<Widget>(parent, name);
    if (widgets.isEmpty())
        throw std::runtime_error("Nothing on show is called " + name.toStdString());
    return *widgets.first();
}

/// Presses and releases the mouse on the first button or switch of that name.
void click(const QWidget& parent, const QString& name);

/// These go to the widget that has the focus. The two for text do as an input method does.
void pressKey(Qt::Key key);
void composeText(const QString& unfinished);
void commitText(const QString& text);

/// The names of the controls that Tab visits in one round, beginning with the one that has the focus.
QStringList tabOrder();

} // namespace quillo::test
