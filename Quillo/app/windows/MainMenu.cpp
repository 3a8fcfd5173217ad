/*
 * Builds a menu bar's worth of commands as one popup menu and makes its shortcuts work in the
 * application's windows. The constructor fills three submenus, then sets up F10 to open the menu
 * and follows focus changes to attach the actions to the window in use. Editing and window
 * commands look up their target when they are triggered, so one set of actions serves every
 * window.
 */
#include "app/windows/MainMenu.h"

#include "app/windows/AppWindow.h"
#include "base/Translate.h"
#include "platform/Desktop.h"
#include "platform/Workspace.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWindow>

namespace quillo {
namespace {

void addItem(QMenu& menu, const char* title, const QKeySequence& shortcut, Task action) {
    menu.addAction(tr(title), shortcut, &menu, std::move(action));
}

/// An action on the text field that has the keyboard, of whichever kind it is.
Task inFocusedField(auto edit) {
    // The edit is called with three unrelated field types, so it must be generic and compile for
    // each. When the focus is elsewhere or nowhere, the casts give null and nothing happens.
    return [edit] {
        QWidget* focused = QApplication::focusWidget();
        if (auto* line = qobject_cast<QLineEdit*>(focused))
            edit(*line);
        else if (auto* plain = qobject_cast<QPlainTextEdit*>(focused))
            edit(*plain);
        else if (auto* rich = qobject_cast<QTextEdit*>(focused))
            edit(*rich);
    };
}

// Takes a pointer to a QWidget member function and calls it on the window that is active at the
// time of the trigger, if there is one.
Task inActiveWindow(auto operation) {
    return [operation] {
        if (QWidget* window = QApplication::activeWindow())
            (window->*operation)();
    };
}

// Without a selection, del() would remove the character after the cursor, hence the check.
// Overload resolution prefers this version for a QLineEdit and leaves the other two field types to
// the template.
void deleteSelection(QLineEdit& field) {
    if (field.hasSelectedText() && !field.isReadOnly())
        field.del();
}

void deleteSelection(auto& field) {
    // textCursor() returns a copy, but removing text through it changes the field's document. With
    // nothing selected it does nothing.
    if (!field.isReadOnly())
        field.textCursor().removeSelectedText();
}

/// The desktop has no hidden applications, only minimised windows.
void hideApplication() {
    // Only visible AppWindows are minimised; other top-level widgets, such as menus, are passed
    // over.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (dynamic_cast<AppWindow*>(widget) && widget->isVisible())
            widget->showMinimized();
    }
}

} // namespace

MainMenu::MainMenu(const Platform& platform, const Task& openSettings) {
    addApplicationMenu(platform, openSettings);
    addEditMenu();
    addWindowMenu();

    // The menu is not shown in the windows themselves, so F10 opens it at the active window's top
    // left corner.
    opener_.setShortcut(Qt::Key_F10);
    QObject::connect(&opener_, &QAction::triggered, &menu_, [this] {
        if (const QWidget* window = QApplication::activeWindow())
            menu_.popup(window->geometry().topLeft());
    });
    // A window can only offer the shortcuts once the actions are attached, so this runs whenever
    // the focus moves to another window.
    QObject::connect(qApp, &QApplication::focusWindowChanged, &menu_, [this] { attachToActiveWindow(); });
}

// The entries capture the platform by value, since they run long after the constructor's reference
// may have gone.
void MainMenu::addApplicationMenu(const Platform& platform, const Task& openSettings) {
    QMenu& menu = makeSubmenuItem("Quillo官网版");
    // The "about" entry runs the same task as the settings entry.
    addItem(menu, "关于Quillo官网版", {}, openSettings);
    menu.addSeparator();
    addItem(menu, "设置…", Qt::CTRL | Qt::Key_Comma, openSettings);
    menu.addSeparator();
    addItem(menu, "隐藏Quillo官网版", Qt::CTRL | Qt::Key_H, hideApplication);
    addItem(menu, "隐藏其他", Qt::CTRL | Qt::ALT | Qt::Key_H,
            [platform] { platform.workspace.hideOtherApplications(); });
    addItem(menu, "全部显示", {}, [platform] { platform.workspace.unhideAllApplications(); });
    menu.addSeparator();
    addItem(menu, "退出Quillo官网版", Qt::CTRL | Qt::Key_Q, [platform] { platform.desktop.terminate(); });
}

void MainMenu::addEditMenu() {
    // Quillo's fields hold plain text only, so both kinds of paste are the same.
    const Task paste = inFocusedField([](auto& field) { field.paste(); });

    QMenu& menu = makeSubmenuItem("编辑");
    addItem(menu, "撤销", Qt::CTRL | Qt::Key_Z, inFocusedField([](auto& field) { field.undo(); }));
    addItem(menu, "重做", Qt::CTRL | Qt::SHIFT | Qt::Key_Z,
            inFocusedField([](auto& field) { field.redo(); }));
    menu.addSeparator();
    addItem(menu, "剪切", Qt::CTRL | Qt::Key_X, inFocusedField([](auto& field) { field.cut(); }));
    addItem(menu, "拷贝", Qt::CTRL | Qt::Key_C, inFocusedField([](auto& field) { field.copy(); }));
    addItem(menu, "粘贴", Qt::CTRL | Qt::Key_V, paste);
    addItem(menu, "粘贴并匹配样式", Qt::CTRL | Qt::ALT | Qt::SHIFT | Qt::Key_V, paste);
    addItem(menu, "删除", {}, inFocusedField([](auto& field) { deleteSelection(field); }));
    addItem(menu, "全选", Qt::CTRL | Qt::Key_A, inFocusedField([](auto& field) { field.selectAll(); }));
}

void MainMenu::addWindowMenu() {
    QMenu& menu = makeSubmenuItem("窗口");
    addItem(menu, "最小化", Qt::CTRL | Qt::Key_M, inActiveWindow(&QWidget::showMinimized));
    addItem(menu, "关闭", Qt::CTRL | Qt::Key_W, inActiveWindow(&QWidget::close));
}

// The submenu belongs to menu_, so the reference stays valid as long as that does.
QMenu& MainMenu::makeSubmenuItem(const char* title) {
    return *menu_.addMenu(tr(title));
}

void MainMenu::attachToActiveWindow() {
    if (QWidget* window = QApplication::activeWindow()) {
        // The submenus' own actions are what bring their shortcuts to the window. Qt moves an
        // action that a widget already has and does not add it twice, so repeated calls for one
        // window do no harm.
        window->addActions(menu_.actions());
        window->addAction(&opener_);
    }
}

} // namespace quillo
