/*
 * Lists Quillo's titled windows by how recently they had the keyboard. Each newly focused window
 * moves to the end of byLastFocus_, and shownWindows() sorts by position there, highest first.
 */
#include "permissions/WindowOrder.h"

#include <QApplication>
#include <QWidget>

#include <algorithm>

namespace quillo {
namespace {

bool isShownAndTitled(const QWidget* window) {
    const bool isTitled = (window->windowType() == Qt::Window || window->windowType() == Qt::Dialog) &&
                          !window->windowFlags().testFlag(Qt::FramelessWindowHint);
    return isTitled && window->isVisible() && !window->isMinimized();
}

} // namespace

WindowOrder::WindowOrder() {
    QObject::connect(qGuiApp, &QGuiApplication::focusWindowChanged, &context_, [this](QWindow* focused) {
        if (!focused)
            return;
        // Also drops destroyed windows, whose pointers have become null.
        byLastFocus_.removeIf([focused](const auto& window) { return !window || window == focused; });
        byLastFocus_.append(focused);
    });
}

QList<QWidget*> WindowOrder::shownWindows() const {
    QList<QWidget*> windows = QApplication::topLevelWidgets();
    windows.removeIf(std::not_fn(isShownAndTitled));
    // After focus went A, B, C the result is C, B, A. A window never focused gets -1 and comes
    // last.
    std::ranges::stable_sort(windows, std::greater(), [this](const QWidget* window) {
        return byLastFocus_.indexOf(window->windowHandle());
    });
    return windows;
}

} // namespace quillo
