/*
 * Sets up the window flags and attributes that the cues share, asking once, at construction,
 * whether a compositor runs and the background can therefore be translucent.
 */
#include "app/cues/CueWindow.h"

#include "platform/WindowSystem.h"

namespace quillo {

CueWindow::CueWindow(WindowSystem& windowSystem)
    : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::BypassWindowManagerHint |
                           Qt::WindowStaysOnTopHint | Qt::WindowTransparentForInput |
                           Qt::WindowDoesNotAcceptFocus) {
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TranslucentBackground, windowSystem.isCompositing());
}

} // namespace quillo
