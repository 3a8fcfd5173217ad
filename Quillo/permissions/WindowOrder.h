#pragma once

#include <QList>
#include <QPointer>
#include <QWindow>

class QWidget;

namespace quillo {

/// Knows how Quillo's own windows lie above one another, from the order in which they had the keyboard.
class WindowOrder {
public:
    WindowOrder();

    /// The titled windows that are on screen and not minimised, frontmost first.
    QList<QWidget*> shownWindows() const;

private:
    QList<QPointer<QWindow>> byLastFocus_;
    QObject context_;
};

} // namespace quillo
