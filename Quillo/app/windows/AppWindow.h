#pragma once

#include <QWidget>

#include <functional>
#include <memory>

namespace quillo {

/// Where a window of that size goes: in the middle, or at the top when it is too tall for that.
QPoint centredOrigin(QSize window, const QRect& visibleFrame);

/// Centres a window on the screen under the mouse pointer.
void placeWindow(QWidget& window);

/// A titled window that takes its size from the one view it holds.
class AppWindow final : public QWidget {
public:
    AppWindow(const QString& title, std::unique_ptr<QWidget> view);

    /// Puts it on screen above the others. The first time, it is placed too.
    void orderFront();

    std::function<bool()> shouldClose; ///< Without one, it always may.
    std::function<void()> willClose;   ///< Must leave deleting the window to a later turn.

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
};

} // namespace quillo
