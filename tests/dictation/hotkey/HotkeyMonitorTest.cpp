#include "dictation/hotkey/HotkeyMonitor.h"
#include "dictation/hotkey/HotkeyActivity.h"
#include "fakes/FakePlatform.h"
#include "support/Testing.h"

namespace quillo::test {
namespace {

using enum KeyEvent::Kind;

struct HotkeyMonitorTest : testing::Test, FakePlatform {
    HotkeyMonitorTest() {
        monitor.onPress = [this] { reports.append("press"); };
        monitor.onRelease = [this] { reports.append("release"); };
        monitor.onCancel = [this] { reports.append("cancel"); };
        monitor.onOtherKey = [this](KeyCode key) { reports.append(QString::number(key)); };
        monitor.onMouseDown = [this] { reports.append("click"); };
        monitor.start();
    }

    QString takeReports() {
        scheduler.runPending();
        return std::exchange(reports, {}).join(' ');
    }

    void hold() {
        keyboard.press(Key::rightOption);
        ASSERT_EQ(takeReports(), "down press");
    }

    bool& tapIsEnabled() { return keyboard.taps.at(0)->enabled; }

    QStringList reports;
    HotkeyMonitor monitor{platform, HotkeyChoice::rightOption};
    const Cancellable activity = HotkeyActivity::shared().isDown.onSet(
        [this](bool isDown) { reports.append(isDown ? "down" : "up"); });
};

TEST_F(HotkeyMonitorTest, ReportsEachPressAndReleaseOnceAfterTheActivityFlag) {
    monitor.start();
    keyboard.release(Key::rightOption);
    keyboard.press(Key::rightOption);
    keyboard.press(Key::rightOption);
    keyboard.press(Key::rightControl);
    EXPECT_EQ(takeReports(), "down press");
    keyboard.release(Key::rightOption);
    EXPECT_EQ(takeReports(), "up release");
}

TEST_F(HotkeyMonitorTest, TheLeftHandKeyProlongsTheHold) {
    hold();
    keyboard.send({flagsChanged, Key::rightOption, Modifier::option});
    EXPECT_EQ(takeReports(), "");
    keyboard.send({flagsChanged, Key::other, 0});
    EXPECT_EQ(takeReports(), "up release");
}

TEST_F(HotkeyMonitorTest, ChangingTheHotkeyReleasesAHeldOne) {
    hold();
    monitor.setChoice(HotkeyChoice::rightOption);
    EXPECT_EQ(takeReports(), "");
    monitor.setChoice(HotkeyChoice::fn);
    EXPECT_EQ(takeReports(), "up release");
    keyboard.release(Key::rightOption);
    EXPECT_EQ(keyboard.press(Key::fn), EventTap::Decision::swallow);
    EXPECT_EQ(takeReports(), "down press");
}

TEST_F(HotkeyMonitorTest, StoppingForgetsTheKeyAndLeavesNothingRunning) {
    hold();
    monitor.setWatchesInput(true);
    workspace.bringToFront({1, "launched"});
    keyboard.release(Key::rightOption);
    keyboard.press(Key::rightOption);
    monitor.stop();

    keyboard.click();
    machine.suspended.send(SuspendReason::lock);
    EXPECT_EQ(takeReports(), "up");
    EXPECT_FALSE(tapIsEnabled());
    EXPECT_FALSE(monitor.watchesInput());
    EXPECT_EQ(scheduler.timerCount(), 0);
}

TEST_F(HotkeyMonitorTest, CancelsWhenTheUserIsAwayHeldOrNot) {
    hold();
    machine.suspended.send(SuspendReason::sleep);
    keyboard.release(Key::rightOption);
    machine.suspended.send(SuspendReason::lock);
    EXPECT_EQ(takeReports(), "up cancel cancel");
}

TEST_F(HotkeyMonitorTest, ReportsOtherInputOnlyWhileWatching) {
    const auto act = [this] {
        keyboard.send({keyDown, Key::escape, 0, true});
        keyboard.send({keyDown, Key::globe});
        keyboard.press(Key::escape);
        keyboard.click();
    };
    permissions.accessibility = false; // So that the globe key is not swallowed before it is seen.
    monitor.setChoice(HotkeyChoice::fn);
    monitor.start();
    monitor.setWatchesInput(true);
    monitor.setWatchesInput(true);
    act();
    EXPECT_EQ(takeReports(), "53 click");
    monitor.setWatchesInput(false);
    act();
    EXPECT_EQ(takeReports(), "");
}

TEST_F(HotkeyMonitorTest, RepairsTheTapAfterTheLatestLaunchOrWakeAndEveryTwoMinutes) {
    const auto expectRepairAfter = [this](Duration delay) {
        tapIsEnabled() = false;
        scheduler.advance(delay - 1ms);
        EXPECT_FALSE(tapIsEnabled());
        scheduler.advance(1ms);
        EXPECT_TRUE(tapIsEnabled());
    };
    workspace.bringToFront({1, "launched"});
    scheduler.advance(2s);
    machine.resumed.send(SuspendReason::sleep);
    expectRepairAfter(3s);
    expectRepairAfter(7s);
    machine.resumed.send(SuspendReason::lock);
    expectRepairAfter(108s);

    hold();
    tapIsEnabled() = false;
    scheduler.advance(120s);
    EXPECT_FALSE(tapIsEnabled());
}

TEST_F(HotkeyMonitorTest, WorksWithoutATapUntilOneIsAllowed) {
    permissions.accessibility = permissions.inputMonitoring = false;
    monitor.start();
    EXPECT_TRUE(keyboard.taps.empty());
    hold();
    keyboard.release(Key::rightOption);
    EXPECT_EQ(takeReports(), "up release");

    permissions.inputMonitoring = true;
    scheduler.advance(120s);
    keyboard.press(Key::rightOption);
    keyboard.release(Key::rightOption);
    EXPECT_TRUE(reports.isEmpty()); // The fallback would have reported at once.
    EXPECT_EQ(takeReports(), "down press up release");
}

} // namespace
} // namespace quillo::test
