/*
 * Drives the main menu with key events and with its own entries, then checks which windows remain,
 * what the desktop and workspace fakes recorded and what the text fields hold. The app starts with
 * setup already finished. Keys go to whichever window has the focus, so a test calls focus()
 * before press() or chooseInMenu().
 */
#include "AppFixture.h"
#include "support/AlertResponder.h"
#include "support/WaitUntil.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTest>

namespace quillo::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct MainMenuTest : AppFixture {
    MainMenuTest() {
        storeFinishedSetup();
        launch();
    }

    // activateWindow() is just a request, so this waits until the focus has really moved.
    // showNormal() also brings back a window that Ctrl+M has minimised.
    void focus(QWidget& window) {
        window.showNormal();
        window.activateWindow();
        if (!waitUntil([&] { return QApplication::focusWindow() == window.windowHandle(); }))
            throw std::runtime_error("the window did not get the keyboard");
    }

    void press(const QKeySequence& keys) {
        QTest::keySequence(QApplication::focusWindow(), keys);
        settle();
    }

    /// Through the menu as F10 opens it.
    void chooseInMenu(int submenu, const QString& text) {
        QWidget& window = *QApplication::activeWindow();
        press(Qt::Key_F10);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        EXPECT_THAT(rowsOf(*menu), ElementsAre("Quillo官网版", "编辑", "窗口"));
        menu->close();
        // The entry acts on the focused window, so the window that was active before F10 must have
        // the focus again before the entry is chosen.
        focus(window);
        choose(*menu->actions().at(submenu)->menu(), text);
    }
};

TEST_F(MainMenuTest, TheShortcutsWorkInEveryWindow) {
    const AlertResponder alerts("取消");
    for (const auto& [target, key] : {std::pair("hotwords", WindowKey::hotwords),
                                      {"settings", WindowKey::settings},
                                      {"onboarding", WindowKey::onboarding}}) {
        SCOPED_TRACE(target);
        reopen({"--show", target});
        focus(*app->window(key));
        press(Qt::CTRL | Qt::Key_Q);
        // Taking the value also resets it, so the next window has to request the quit anew.
        EXPECT_TRUE(std::exchange(desktop.terminated, false));
        press(Qt::CTRL | Qt::Key_M);
        EXPECT_THAT(shownWindows(), IsEmpty());
        focus(*app->window(key));
        press(Qt::CTRL | Qt::Key_W);
        EXPECT_EQ(app->window(key) != nullptr, key == WindowKey::onboarding);
    }
    // Three rounds give one alert: Ctrl+W on the onboarding window, which stays open because the
    // answer is 取消. The other closes and the three Ctrl+Q presses ask nothing.
    ASSERT_EQ(alerts.seen.size(), 1U);
    EXPECT_EQ(alerts.seen[0].message, "退出Quillo官网版？");
}

TEST_F(MainMenuTest, TheApplicationMenuOpensSettingsAndHides) {
    reopen({"--show", "hotwords"});
    focus(*app->window(WindowKey::hotwords));
    press(Qt::CTRL | Qt::Key_Comma);
    ASSERT_EQ(shownWindows().size(), 2);

    focus(*app->window(WindowKey::settings));
    press(Qt::CTRL | Qt::ALT | Qt::Key_H);
    EXPECT_TRUE(workspace.othersHidden);
    chooseInMenu(0, "全部显示");
    EXPECT_FALSE(workspace.othersHidden);

    press(Qt::CTRL | Qt::Key_H);
    EXPECT_THAT(shownWindows(), IsEmpty());
}

TEST_F(MainMenuTest, TheEditMenuReachesTheFocusedFieldOfEitherKind) {
    const auto exercise = [this](auto& field, auto text) {
        field.setFocus();
        focus(field);
        QApplication::clipboard()->setText("张珊");
        press(Qt::CTRL | Qt::ALT | Qt::SHIFT | Qt::Key_V);
        press(Qt::CTRL | Qt::Key_V);
        // With no selection and the cursor at the end this removes nothing, so the two pastes of
        // 张珊 still read 张珊张珊.
        chooseInMenu(1, "删除");
        EXPECT_EQ((field.*text)(), "张珊张珊");

        chooseInMenu(1, "全选");
        chooseInMenu(1, "删除");
        EXPECT_EQ((field.*text)(), "");
        chooseInMenu(1, "撤销");
        EXPECT_EQ((field.*text)(), "张珊张珊");
        press(Qt::CTRL | Qt::SHIFT | Qt::Key_Z);
        EXPECT_EQ((field.*text)(), "");
    };
    QLineEdit line;
    exercise(line, &QLineEdit::text);
    QPlainTextEdit editor;
    exercise(editor, &QPlainTextEdit::toPlainText);
}

} // namespace
} // namespace quillo::test
