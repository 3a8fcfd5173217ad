/*
 * Provides a window that fits itself around one view and stays within the screen's free area.
 * orderFront places a hidden window before showing it, and resizeEvent corrects the position when
 * the view grows. Closing passes through two optional callbacks, the first of which can refuse.
 */
#include "app/windows/AppWindow.h"

#include "hud/HUDPlacement.h"

#include <QCloseEvent>
#include <QScreen>
#include <QVBoxLayout>

#include <cmath>

namespace quillo {

// For a 400 x 1200 window in a 1920 x 1080 area at the origin, x is 960 - 200 = 760, and y would
// be 540 - 600 = -60, so it is held at 0.
QPoint centredOrigin(QSize window, const QRect& visibleFrame) {
    const QPointF centre = QRectF(visibleFrame).center();
    const double top = std::max<double>(centre.y() - window.height() / 2.0, visibleFrame.top());
    return QPoint(std::lround(centre.x() - window.width() / 2.0), std::lround(top));
}

AppWindow::AppWindow(const QString& title, std::unique_ptr<QWidget> view)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint) {
    setWindowTitle(title);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // The layout makes the view a child of the window, which then owns it.
    layout->addWidget(view.release());
}

// The layout has to settle first, or the centring would use an outdated size.
void placeWindow(QWidget& window) {
    if (QLayout* layout = window.layout())
        layout->activate();
    if (const QScreen* screen = screenUnderMouse())
        window.move(centredOrigin(window.frameSize(), screen->availableGeometry()));
}

// A window that is already open keeps its place; a minimised one is restored.
void AppWindow::orderFront() {
    if (!isVisible())
        placeWindow(*this);
    showNormal();
    raise();
}

void AppWindow::resizeEvent(QResizeEvent*) {
    // A window grows downwards with its view, which must not push its buttons off the screen.
    const QRect visibleFrame = screen()->availableGeometry();
    const int overhang = frameGeometry().bottom() - visibleFrame.bottom();
    if (isVisible() && overhang > 0)
        move(x(), std::max(visibleFrame.top(), y() - overhang));
}

void AppWindow::closeEvent(QCloseEvent* event) {
    // willClose runs only once the close has been accepted.
    event->setAccepted(!shouldClose || shouldClose());
    if (event->isAccepted() && willClose)
        willClose();
}

} // namespace quillo
