/*
 * Starts the whole app on fake devices and a fake clock, opens windows through the status menu or
 * through a reopen message, and checks which are shown, where, and what they do to dictation and
 * permission polling. The two `WindowPlacement` tests need no app and check the positioning on its
 * own.
 */
#include "AppFixture.h"
#include "app/status/StatusItem.h"

#include <QCoreApplication>
#include <QPointer>
#include <QPushButton>
#include <QScreen>

namespace quillo::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct WindowsTest : AppFixture {
    WindowsTest() {
        // Has to come before the launch, which would otherwise find an unfinished setup.
        storeFinishedSetup();
        launch();
    }

    // The window must exist. Settling afterwards lets its deferred destruction happen, so that
    // pointers to it are cleared.
    void close(WindowKey key) {
        app->window(key)->close();
        settle();
    }

    // Sets the fake permission to the opposite of what the app believes and reports whether the
    // app notices within one second. Each call uses up that second and leaves the permission
    // changed; since it starts from the app's belief, it can be repeated even after a change went
    // unnoticed.
    bool isPollingFast() {
        permissions.inputMonitoring = !app->permissions().inputMonitoringGranted.get();
        scheduler.advance(1s);
        return app->permissions().inputMonitoringGranted.get() == permissions.inputMonitoring;
    }
};

TEST(WindowPlacement, CentresAWindowUnlessItsTitleBarWouldBeOutOfReach) {
    // Halves round away from zero: 25 + (875 - 700) / 2 = 112.5 gives 113, and -1280 + (1280 -
    // 561) / 2 = -920.5 gives -921. The 900-high window would start at 12.5, above the usable
    // area, so it is held at 25.
    EXPECT_EQ(centredOrigin({560, 700}, {0, 25, 1440, 875}), QPoint(440, 113));
    EXPECT_EQ(centredOrigin({560, 900}, {0, 25, 1440, 875}), QPoint(440, 25));
    EXPECT_EQ(centredOrigin({561, 400}, {-1280, 0, 1280, 800}), QPoint(-921, 200));
}

TEST_F(WindowsTest, EachWindowHasItsViewsSizeAndIsCentred) {
    for (const auto& [target, key, width] : {std::tuple("settings", WindowKey::settings, 560),
                                             {"hotwords", WindowKey::hotwords, 520},
                                             {"onboarding", WindowKey::onboarding, 760}}) {
        reopen({"--show", target});
        const AppWindow* window = app->window(key);
        EXPECT_EQ(window->width(), width);
        EXPECT_EQ(window->minimumSize(), window->maximumSize());
        const QPoint offset = window->frameGeometry().center() - window->screen()->geometry().center();
        // Leaves a few pixels for rounding and for the window's frame.
        EXPECT_LT(offset.manhattanLength(), 8) << target;
    }
    EXPECT_EQ(app->window(WindowKey::onboarding)->height(), 520);
}

TEST(WindowPlacement, AWindowThatGrowsPastTheBottomOfTheScreenMovesUp) {
    auto* view = new QWidget;
    view->setFixedSize(300, 300);
    AppWindow window("热词", std::unique_ptr<QWidget>(view));
    window.orderFront();
    const QRect visibleFrame = window.screen()->availableGeometry();
    // The 60 pixels leave room for the title bar. In an area 1000 high, a window with its top at
    // 350 would grow to 940 and end at 1290 unless it moved up.
    view->setFixedHeight(visibleFrame.height() - 60);
    QCoreApplication::processEvents();
    EXPECT_EQ(window.height(), view->height());
    EXPECT_TRUE(visibleFrame.contains(window.frameGeometry()));
}

TEST_F(WindowsTest, SettingsWaitForTheirLayoutAndAreNeverOpenedTwice) {
    desktop.reopened.send({"--show", "settings"});
    const QPointer first = app->window(WindowKey::settings);
    EXPECT_THAT(shownWindows(), IsEmpty());
    settle();
    EXPECT_THAT(shownWindows(), ElementsAre("Quillo官网版-设置"));

    first->showMinimized();
    // Longer than the one-second limit after which unshown settings are shown anyway, so that
    // limit must not bring back a window the user has minimised.
    scheduler.advance(2s);
    EXPECT_THAT(shownWindows(), IsEmpty());
    choose(statusMenu(), "设置…");
    EXPECT_THAT(shownWindows(), ElementsAre("Quillo官网版-设置"));
    EXPECT_EQ(app->window(WindowKey::settings), first);

    close(WindowKey::settings);
    EXPECT_TRUE(first.isNull());
}

TEST_F(WindowsTest, SettingsThatAreStillUnshownAfterASecondAreShownAnyway) {
    choose(statusMenu(), "设置…");
    // The real view always reports its layout; this leaves the window as if it had not.
    app->window(WindowKey::settings)->hide();
    scheduler.advance(999ms);
    EXPECT_THAT(shownWindows(), IsEmpty());
    scheduler.advance(1ms);
    EXPECT_THAT(shownWindows(), ElementsAre("Quillo官网版-设置"));
}

TEST_F(WindowsTest, SettingsWithoutTheWizardStopDictation) {
    ASSERT_TRUE(startDictating());
    choose(statusMenu(), "设置…");
    EXPECT_EQ(phase(), Phase::idle);
    // The key is still down from the interrupted dictation; it has to be up before the hotkey can
    // be tried afresh.
    keyboard.release(Key::fn);
    EXPECT_FALSE(hotkeyWorks());
    close(WindowKey::settings);
    EXPECT_TRUE(hotkeyWorks());

    choose(statusMenu(), "设置…");
    // With the wizard open as well, the hotkey works although the settings are still open.
    reopen({"--show", "onboarding", "--step", "1"});
    EXPECT_TRUE(hotkeyWorks());
}

TEST_F(WindowsTest, PollingIsFastOnlyWhileAWindowShowsPermissions) {
    choose(statusMenu(), "热词…");
    EXPECT_FALSE(isPollingFast());
    choose(statusMenu(), "设置…");
    EXPECT_TRUE(isPollingFast());

    // The button closes the hotwords window. The settings still show permissions, so polling must
    // stay fast.
    for (QPushButton* button : app->window(WindowKey::hotwords)->findChildren<QPushButton*>()) {
        if (button->text() == "完成")
            button->click();
    }
    settle();
    EXPECT_THAT(shownWindows(), ElementsAre("Quillo官网版-设置"));
    EXPECT_TRUE(isPollingFast());

    close(WindowKey::settings);
    EXPECT_FALSE(isPollingFast());
}

TEST_F(WindowsTest, AReopenPointsAtTheIconWhenThereIsNoWindowToShow) {
    reopen();
    EXPECT_TRUE(app->statusItem()->isHighlighted());
    scheduler.advance(700ms);
    EXPECT_FALSE(app->statusItem()->isHighlighted());
    // The icon is highlighted for 700 ms, the notice lasts 2500 ms in all: 700 + 1799 is one short
    // of that.
    scheduler.advance(1799ms);
    EXPECT_EQ(notice(), "点菜单栏的Quillo官网版图标即可打开菜单");
    scheduler.advance(1ms);
    EXPECT_EQ(notice(), "");

    ASSERT_TRUE(startDictating());
    // During a dictation the icon still lights up, but the notice is left out.
    reopen();
    EXPECT_TRUE(app->statusItem()->isHighlighted());
    EXPECT_EQ(notice(), "");
}

TEST_F(WindowsTest, AReopenPrefersAnOpenWindowAndAboveAllAnUnfinishedSetup) {
    choose(statusMenu(), "热词…");
    reopen();
    EXPECT_FALSE(app->statusItem()->isHighlighted());
    EXPECT_EQ(notice(), "");

    // An unfinished setup wins even though the hotwords window is open, and without a step
    // argument the wizard opens at the permissions.
    settings().needsTryIt.set(true);
    reopen();
    EXPECT_EQ(wizardStep(), OnboardingStep::permissions);
    reopen({"--show", "onboarding", "--step", "0"});
    EXPECT_EQ(wizardStep(), OnboardingStep::mic);
}

} // namespace
} // namespace quillo::test
