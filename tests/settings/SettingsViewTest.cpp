/*
 * Drives the settings window with simulated clicks, keys and a manual clock, then checks what it
 * shows and what reached the settings and the fake system. Most tests set up the fixture's fakes,
 * open the view, act on it and compare shown texts, switch states or recorded requests. The fakes
 * are shared with the view, so a test plays the system's part by changing them directly. Work the
 * view puts off, such as registering for launch at login, shows its result only after the
 * scheduler has run, so the order of clicking, running and checking matters.
 */
#include "hud/components/Picker.h"
#include "hud/components/Switch.h"
#include "linux/desktop/KeyNameTranslator.h"
#include "settings/AboutSheet.h"
#include "settings/SettingsFixture.h"
#include "settings/SettingsRows.h"
#include "support/Files.h"
#include "support/Testing.h"
#include "support/ToneSpeech.h"

#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>

namespace quillo::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

struct SettingsViewTest : testing::Test, SettingsFixture {
    QStringList texts() const { return shownTexts(*view); }
    bool launchSwitchIsOn() const { return shown<Switch>(*view, "开机自动启动").isChecked(); }

    // The click alone moves the switch, while the outcome of the registration arrives as scheduled
    // work. Tests that need the moment in between click directly instead.
    void toggleLaunchAtLogin() {
        click(*view, "开机自动启动");
        scheduler.runPending();
    }

    // The other window lives only until this returns. Its coming and going is the cue on which the
    // view reads the login item's state again, with no time passing on the clock.
    void bringAnotherWindowForward() {
        QWidget other;
        present(other);
        scheduler.runPending();
    }
};

// An unknown content height gives 640. The screen leaves room for its height less 60, so 1000 on a
// 900 screen becomes 840. The floor of 360 is applied last: a 400 screen would allow 340 but still
// gets 360. Without a screen there is no upper limit.
TEST(FittedHeight, IsTheContentsBetweenAFloorAndTheScreen) {
    EXPECT_EQ(fittedHeight(std::nullopt, 900), 640);
    EXPECT_EQ(fittedHeight(500, 900), 500);
    EXPECT_EQ(fittedHeight(1000, 900), 840);
    EXPECT_EQ(fittedHeight(1000, 400), 360);
    EXPECT_EQ(fittedHeight(300, 900), 360);
    EXPECT_EQ(fittedHeight(1000, std::nullopt), 1000);
}

TEST_F(SettingsViewTest, ReportsItsLayoutUnshownAndAgainOnlyWhenTheHeightChanges) {
    chooseHotkey(HotkeyChoice::rightOption);
    view.emplace(platform, center, settings, coordinator, activity, [this] { ++layoutReports; });
    // Building the view must not call back at once; the first report waits for the scheduler, and
    // comes although the view has not been presented.
    EXPECT_EQ(layoutReports, 0);
    scheduler.runPending();
    EXPECT_EQ(layoutReports, 1);

    const auto height = view->contentHeight();
    present(*view);
    // This changes a switch but no row's height, so the count has to stay at 1. The conflict below
    // adds a warning, which makes the page taller and brings the second report.
    settings.keepMicWarm.set(true);
    settle();
    scheduler.runPending();
    EXPECT_EQ(layoutReports, 1);

    rememberConflicts(HotkeyChoice::rightOption, {"A"});
    settle();
    scheduler.runPending();
    EXPECT_EQ(layoutReports, 2);
    EXPECT_GT(view->contentHeight(), height);
}

TEST_F(SettingsViewTest, FitsALowScreenAndScrollsToWhatTabReaches) {
    open();
    // The page is taller than the test screen allows, so the window takes the available height
    // less 60 and scrolls vertically.
    EXPECT_EQ(view->size(), QSize(560, view->screen()->availableGeometry().height() - 60));
    EXPECT_TRUE(view->verticalScrollBar()->isVisible());
    EXPECT_EQ(view->horizontalScrollBar()->maximum(), 0);
    EXPECT_THAT(tabOrder(),
                ElementsAre("关于", "说话快捷键", "开机自动启动", "识别语言", "短句和聊天时省略句末句号",
                            "同音词自动纠错（实验）", "录音时静音电脑声音", "优先使用本机麦克风",
                            "麦克风常驻，不吞第一个字"));

    const auto& last = shown<Switch>(*view, "麦克风常驻，不吞第一个字");
    EXPECT_TRUE(last.visibleRegion().isEmpty());
    // Going back from the first control wraps round to the last, which was scrolled out of sight.
    // Its visible region grows from empty to its full rectangle, so moving the focus must also
    // scroll the page.
    pressKey(Qt::Key_Backtab);
    EXPECT_EQ(last.visibleRegion(), QRegion(last.rect()));
    pressKey(Qt::Key_Space);
    EXPECT_TRUE(settings.keepMicWarm.get());
}

TEST_F(SettingsViewTest, ARowsTextsWrapWellShortOfItsControl) {
    // Both permissions are withheld so that their rows carry buttons and are measured with a
    // control beside the texts.
    permissions.accessibility = permissions.inputMonitoring = false;
    open();
    int rows = 0;
    for (const QWidget* row : view->page().findChildren<QWidget*>()) {
        if (!dynamic_cast<const SettingsRow*>(row) || !row->isVisibleTo(&view->page()))
            continue;
        const QRect texts = shown<QLabel>(*row, spokenName(*row)).parentWidget()->geometry();
        // Parts that start below the texts are skipped, since they cannot crowd them sideways.
        // QRect::right() is the last column inside, hence the extra 1: texts in columns 0 to 99
        // and a control at 124 are 124 - 99 - 1 = 24 apart.
        for (const QWidget* part : row->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            // The row's spacing, and a flexible space that keeps as much again.
            if (part->isVisibleTo(row) && part->x() > texts.right() && part->y() < texts.bottom()) {
                EXPECT_GE(part->x() - texts.right() - 1, 24) << spokenName(*row) << " " << spokenName(*part);
            }
        }
        ++rows;
    }
    // Without this count the loop would also pass if it recognised no rows at all.
    EXPECT_EQ(rows, 11);
}

TEST_F(SettingsViewTest, EachSwitchWritesAndFollowsItsOwnSetting) {
    open();
    const std::vector<std::pair<QString, Published<bool>*>> cases{
        {"短句和聊天时省略句末句号", &settings.trimTrailingPeriod},
        {"同音词自动纠错（实验）", &settings.commonWordCorrection},
        {"录音时静音电脑声音", &settings.muteOutputWhileRecording},
        {"优先使用本机麦克风", &settings.preferBuiltInMic},
        {"麦克风常驻，不吞第一个字", &settings.keepMicWarm}};
    for (const auto& [title, setting] : cases) {
        const bool before = setting->get();
        click(*view, title);
        EXPECT_NE(setting->get(), before) << title;
        // The switch has to follow a change made behind its back, and at once: the scheduler is
        // not run before the check.
        setting->set(before);
        EXPECT_EQ(shown<Switch>(*view, title).isChecked(), before) << title;
    }
}

TEST_F(SettingsViewTest, ChoosingAHotkeyRemovesTheEmptyEntryAndLetsThePickerLightUp) {
    auto& picker = shown<Picker>(open(), "说话快捷键");
    EXPECT_EQ(picker.currentText(), "请选择");
    // Holding the key lights nothing while no hotkey has been chosen.
    activity.isDown.set(true);
    EXPECT_EQ(picker.tint(), Color::clear);

    picker.setFocus();
    // Confirming the empty entry is not a choice, so the setting stays unchosen and the entry
    // stays in the list.
    pressKey(Qt::Key_Space);
    pressKey(Qt::Key_Return);
    EXPECT_FALSE(settings.hotkeyChosen.get());

    // With the empty entry still at the top, two steps down pass fn and land on rightOption.
    // Choosing it drops the empty entry, leaving 4, and the tint appears at once because the key
    // is still held down.
    for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Down, Qt::Key_Down, Qt::Key_Return})
        pressKey(key);
    EXPECT_TRUE(settings.hotkeyChosen.get());
    EXPECT_EQ(settings.hotkey.get(), HotkeyChoice::rightOption);
    EXPECT_EQ(picker.count(), 4);
    EXPECT_EQ(picker.currentText(), "右 Option ⌥");
    EXPECT_EQ(picker.tint(), Color::green.opacity(0.35));

    activity.isDown.set(false);
    EXPECT_EQ(picker.tint(), Color::clear);
    pressKey(Qt::Key_Up);
    EXPECT_EQ(settings.hotkey.get(), HotkeyChoice::fn);
    click(*view, "打开键盘设置");
    EXPECT_THAT(desktop.openedPanes, ElementsAre(SettingsPane::keyboard));
}

TEST_F(SettingsViewTest, AConflictWarningGoesAtTheTickAfterTheProgramQuits) {
    // A program's name is shown as the system gives it: through the translator "Mac" would become "电脑".
    KeyNameTranslator translator;
    QCoreApplication::installTranslator(&translator);
    chooseHotkey(HotkeyChoice::rightControl);
    // The tags are part of the name and must come out as literal characters in the warning.
    rememberConflicts(HotkeyChoice::rightControl, {"<b>Mac</b>"});
    const QString warning = "快捷键冲突：按住这个键时「<b>Mac</b>」也开始录音。请换一个快捷键。";
    open();
    workspace.processNames.clear();
    // The program is already gone, but the view looks only at its two-second tick: at 1999 ms the
    // warning still stands, and one millisecond later it is cleared.
    scheduler.advance(1999ms);
    EXPECT_THAT(texts(), Contains(warning));
    scheduler.advance(1ms);
    EXPECT_THAT(texts(), Not(Contains(warning)));
}

TEST_F(SettingsViewTest, PermissionRowsAskAndFollowTheSystemWithinASecond) {
    permissions.microphoneAccess = MicrophoneAccess::notDetermined;
    permissions.accessibility = false;
    permissions.inputMonitoring = false;
    open();
    click(*view, "允许");
    EXPECT_EQ(permissions.microphoneRequests, 1);
    click(shown<QWidget>(*view, "辅助功能"), "打开系统设置允许");
    EXPECT_EQ(permissions.postEventRequests, 1);

    const auto& monitoring = shown<QWidget>(*view, "输入监控");
    click(monitoring, "打开系统设置允许");
    scheduler.advance(30s);
    // Clearing the list leaves only what the second click opens. That click must not ask the
    // system again, so the request count stays at 1 and the privacy pane opens instead.
    desktop.openedPanes.clear();
    click(monitoring, "打开系统设置允许");
    scheduler.runPending();
    EXPECT_EQ(permissions.listenEventRequests, 1);
    EXPECT_THAT(desktop.openedPanes, ElementsAre(SettingsPane::inputMonitoringPrivacy));
    click(monitoring, "已在系统设置打开仍显示未开启？重新打开应用");
    EXPECT_EQ(desktop.successors, 1);

    permissions.microphoneAccess = MicrophoneAccess::authorized;
    permissions.accessibility = permissions.inputMonitoring = true;
    // Nothing tells the view of the new permissions; it finds them by itself within this second.
    // The filter matches any text containing the words, so it covers both the buttons and the hint
    // about reopening the app.
    scheduler.advance(1s);
    EXPECT_EQ(texts().count("已开启"), 3);
    EXPECT_THAT(texts().filter("系统设置"), IsEmpty());
}

TEST_F(SettingsViewTest, AFailedRegistrationPutsTheSwitchBackAndKeepsItsErrorUntilTheNextTry) {
    open();
    loginItem.error = "磁盘已满";
    click(*view, "开机自动启动");
    // The switch shows the wish before the registration has been settled; the failure then turns
    // it back and leaves consent false.
    EXPECT_TRUE(launchSwitchIsOn());
    scheduler.runPending();
    EXPECT_FALSE(launchSwitchIsOn());
    EXPECT_FALSE(settings.loginItemConsent.get());
    // Reading the login item again must not wipe the error, which stays until the next attempt.
    bringAnotherWindowForward();
    EXPECT_THAT(texts(), Contains("磁盘已满"));

    loginItem.error.reset();
    toggleLaunchAtLogin();
    EXPECT_TRUE(launchSwitchIsOn());
    EXPECT_TRUE(settings.loginItemConsent.get());
    EXPECT_THAT(texts(), Not(Contains("磁盘已满")));

    // This time switching off fails. The switch returns to on because the item is still
    // registered, yet consent is withdrawn, so the two differ on purpose.
    loginItem.error = "只读";
    toggleLaunchAtLogin();
    EXPECT_TRUE(launchSwitchIsOn());
    EXPECT_FALSE(settings.loginItemConsent.get());
    EXPECT_THAT(texts(), Contains("只读"));
}

TEST_F(SettingsViewTest, TheLaunchRowFollowsTheSystemsApprovalAndItsLoginItem) {
    open();
    loginItem.afterRegistering = LoginItem::Status::requiresApproval;
    toggleLaunchAtLogin();
    EXPECT_TRUE(launchSwitchIsOn());
    EXPECT_THAT(texts(), Contains(AppSettings::loginItemApprovalMessage()));

    // The approval is given outside the app, so the message can go only when the window change
    // makes the view look again.
    loginItem.current = LoginItem::Status::enabled;
    bringAnotherWindowForward();
    EXPECT_THAT(texts(), Not(Contains(AppSettings::loginItemApprovalMessage())));

    // The item is removed through the settings and not through the switch, which has to follow all
    // the same.
    settings.unregisterLoginItem();
    scheduler.runPending();
    EXPECT_FALSE(launchSwitchIsOn());
}

TEST_F(SettingsViewTest, ClosingTheWindowEndsWhatItStarted) {
    click(open(), "开机自动启动");
    click(*view, "关于");
    rememberConflicts(HotkeyChoice::fn, {"A"});
    // The view goes while the About sheet is open and a registration has been asked for. The
    // registration must hold, but the conflict check must end with the view: five seconds cover
    // two of its ticks, and the remembered conflict stays although no program is running.
    view.reset();
    workspace.processNames.clear();
    bringAnotherWindowForward();
    scheduler.advance(5s);
    EXPECT_EQ(loginItem.current, LoginItem::Status::enabled);
    EXPECT_THAT(settings.keyConflicts.get(), Not(IsEmpty()));
}

TEST_F(SettingsViewTest, AnEngineThatFailedIsShownWithItsErrorAndCanBeReloaded) {
    auto& language = shown<Picker>(open(), "识别语言");
    language.setFocus();
    pressKey(Qt::Key_End);
    EXPECT_EQ(settings.language.get(), RecognitionLanguage::yue);
    EXPECT_THAT(texts(), Not(Contains("识别引擎不可用")));

    // The load fails because the bundle has no models yet; they are supplied only before the
    // reload below.
    coordinator.ensureModelLoaded();
    scheduler.runPending();
    EXPECT_THAT(shownTexts(shown<QWidget>(*view, "识别引擎不可用")),
                Contains(coordinator.phase().get().message));

    bundle.resourcesPath = toneResourcesPath();
    click(*view, "重新加载");
    // The error row goes as soon as the reload is asked for, before the scheduler has done any
    // loading.
    EXPECT_THAT(texts(), Not(Contains("识别引擎不可用")));
    scheduler.runPending();
    EXPECT_TRUE(coordinator.phase().get() == DictationCoordinator::Phase::idle);
}

TEST_F(SettingsViewTest, AboutOpensItsPagesRevealsTheNoticeAndClosesOnReturn) {
    const QTemporaryDir resources;
    bundle.resourcesPath = resources.path();
    click(open(), "关于");
    QWidget* about = QApplication::activeModalWidget();
    ASSERT_NE(dynamic_cast<AboutSheet*>(about), nullptr);
    EXPECT_THAT(shownTexts(*about), Contains("版本 1.0.0"));

    // The licence file does not exist yet, so the third link does nothing. It is created while the
    // sheet is open, which shows that the file is looked for at each click.
    for (const char* link : {"隐私政策", "技术支持", "开源许可"})
        click(*about, link);
    EXPECT_THAT(desktop.openedURLs, ElementsAre(settings.privacyPageURL(), settings.supportPageURL()));
    EXPECT_THAT(desktop.revealedFiles, IsEmpty());
    writeFile(resources.filePath("Licenses/NOTICE.txt"), "");
    click(*about, "开源许可");
    EXPECT_THAT(desktop.revealedFiles, ElementsAre(resources.filePath("Licenses/NOTICE.txt")));

    EXPECT_THAT(tabOrder(), ElementsAre("完成", "隐私政策", "技术支持", "开源许可"));
    // After the Tab, Return still closes the sheet and opens no page: the number of opened
    // addresses stays 2.
    pressKey(Qt::Key_Tab);
    pressKey(Qt::Key_Return);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(desktop.openedURLs.size(), 2);

    click(*view, "关于");
    EXPECT_NE(QApplication::activeModalWidget(), nullptr);
}

} // namespace
} // namespace quillo::test
