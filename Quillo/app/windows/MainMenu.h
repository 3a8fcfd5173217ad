#pragma once

#include "base/Scheduler.h"
#include "platform/Platform.h"

#include <QMenu>

namespace quillo {

/// The application, edit and window menus. They take no room in a window: their shortcuts work in whichever
/// of Quillo's windows has the keyboard, and F10 opens them there.
class MainMenu {
public:
    MainMenu(const Platform& platform, const Task& openSettings);

private:
    void addApplicationMenu(const Platform& platform, const Task& openSettings);
    void addEditMenu();
    void addWindowMenu();
    QMenu& makeSubmenuItem(const char* title);
    void attachToActiveWindow();

    QMenu menu_;
    QAction opener_;
};

} // namespace quillo
