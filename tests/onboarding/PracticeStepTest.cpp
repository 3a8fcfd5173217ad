/*
 * Covers the step where the user grants hotkey access and tries out a dictation, up to the
 * question about starting at login. Text in the practice field unlocks the next button unless the
 * system has its own use for the Fn key. Leaving the step asks for the login item's status, whose
 * answer arrives through the scheduler and decides between the launch question and the end of the
 * wizard. Keyboard focus is followed closely, because a dictation has to land in that field.
 */
#include "dictation/delivery/TextInjector.h"
#include "support/Testing.h"
#include "support/Widgets.h"
#include "support/Wizard.h"

#include <QAbstractButton>
#include <QPlainTextEdit>
#include <QScrollBar>

namespace quillo::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;

const QString relaunch = "已打开开关仍未生效？重新打开应用";

struct PracticeStepTest : testing::Test, Wizard {
    void SetUp() override { settings.needsTryIt.set(true); }

    /// Opens the step and waits until it is armed and its field has the keyboard.
    void enter() {
        open(OnboardingStep::permissions);
        present(*view);
        // Covers both the 450 ms before the next button reacts and the shorter delay before the
        // field takes the focus.
        scheduler.advance(450ms);
    }

    QStringList texts() const { return shownTexts(*view); }
    QPlainTextEdit& field() const { return shown<QPlainTextEdit>(*view, "试说输入框"); }
    bool canGoOn() const { return shown<QAbstractButton>(*view, "下一步").isEnabled(); }
};

TEST_F(PracticeStepTest, ADictationLandsInTheFieldAndLeadsToTheLaunchQuestion) {
    enter();
    EXPECT_TRUE(settings.hotkeyChosen.get());
    EXPECT_EQ(field().placeholderText(), "按住 Fn 说「你好」…");
    // A space, a line break and a full-width space: blanks alone do not count as a dictation. They
    // may remain in front of the later text, hence the trimming below.
    commitText(" \n　");
    EXPECT_FALSE(canGoOn());
    EXPECT_THAT(texts(),
                IsSupersetOf<QString>({"已填入输入框", "按住快捷键试说，让右边输入框出现文字后再继续"}));

    TextInjector injector(platform);
    injector.insert("你好", [](const InjectionOutcome&) {});
    scheduler.runPending();
    EXPECT_EQ(model().practice.get().trimmed(), "你好");
    EXPECT_THAT(texts(), Contains("已完成"));

    click(*view, "下一步");
    // The login item's status comes back through the scheduler, and the wizard needs it to know
    // where to go.
    scheduler.runPending();
    EXPECT_FALSE(settings.needsTryIt.get());
    EXPECT_THAT(texts(), Contains("登录后Quillo官网版在菜单栏待命，按住 Fn 随时说话；可随时在设置里关闭。"));

    // Both answers count at once, without the wait that "下一步" has.
    click(*view, "暂不开启");
    click(*view, "开机时启动");
    EXPECT_THAT(finishes, ElementsAre(OnboardingLoginChoice::disable, OnboardingLoginChoice::enable));
}

TEST_F(PracticeStepTest, AnExistingLoginItemEndsTheWizardWithoutTheQuestion) {
    // An item still waiting for approval counts as existing, so it is kept and the question is
    // skipped.
    loginItem.current = LoginItem::Status::requiresApproval;
    enter();
    commitText("你好");
    click(*view, "下一步");
    scheduler.runPending();
    EXPECT_THAT(finishes, ElementsAre(OnboardingLoginChoice::keepExisting));
    EXPECT_THAT(steps, Not(Contains(OnboardingStep::launch)));
}

TEST_F(PracticeStepTest, ALateLoginStatusNeitherSkipsAStepNorReachesAClosedWizard) {
    enter();
    commitText("你好");
    model().advanceFromPermissions();
    // The answer is still pending here. Arriving after the return, it must leave the microphone
    // step in place.
    navigator.target.set(OnboardingStep::mic);
    scheduler.runPending();
    EXPECT_EQ(model().state().step, OnboardingStep::mic);

    enter();
    commitText("你好");
    model().advanceFromPermissions();
    view.reset();
    scheduler.runPending();
    EXPECT_THAT(steps, Not(Contains(OnboardingStep::launch)));
}

TEST_F(PracticeStepTest, TheAccessibilityCardFollowsTheRequestUntilItIsGranted) {
    setHotkeyAccess(false);
    enter();
    EXPECT_FALSE(settings.hotkeyChosen.get());
    EXPECT_THAT(texts(), Contains("先打开辅助功能，才能试说"));

    click(*view, "打开系统设置允许");
    EXPECT_EQ(permissions.postEventRequests, 1);
    EXPECT_THAT(texts().filter("若弹出系统提示"), Not(IsEmpty()));
    EXPECT_THAT(texts(), Not(Contains(relaunch)));

    // By now the watch for the system prompt has ended, and the card moves on to manual
    // instructions and the offer to relaunch.
    scheduler.advance(11s);
    EXPECT_THAT(texts().filter("列表里没有就点「+」添加"), Not(IsEmpty()));
    click(*view, relaunch);
    EXPECT_EQ(desktop.successors, 1);

    setHotkeyAccess(true);
    EXPECT_TRUE(settings.hotkeyChosen.get());
    EXPECT_THAT(texts(), Not(Contains(relaunch)));
    // The field takes the focus 300 ms after the grant, not along with it.
    scheduler.advance(299ms);
    EXPECT_FALSE(field().hasFocus());
    scheduler.advance(1ms);
    EXPECT_TRUE(field().hasFocus());
}

TEST_F(PracticeStepTest, ThePracticeIsClearedOnlyWhileItIsOwed) {
    enter();
    for (const bool isOwed : {true, false}) {
        model().practice.set("你好");
        settings.needsTryIt.set(isOwed);
        // Losing access and getting it back is what clears an owed practice; once nothing is owed,
        // the text stays.
        setHotkeyAccess(false);
        setHotkeyAccess(true);
        EXPECT_EQ(field().toPlainText(), isOwed ? "" : "你好");
    }
}

TEST_F(PracticeStepTest, AnFnConflictBlocksTheStepUntilAnotherKeyIsChosen) {
    keyboard.systemFnAction = Keyboard::FnAction::switchInputSource;
    enter();
    // With a text in place, the Fn conflict is what still blocks the step, and choosing another
    // key unlocks it without a new dictation.
    commitText("你好");
    EXPECT_THAT(texts(), IsSupersetOf<QString>({"按 Fn 时系统会切换输入法，请改为「不执行任何操作」或换键",
                                                "按 Fn 时系统会切换输入法，请改为「不执行任何操作」。"}));
    EXPECT_FALSE(canGoOn());
    click(*view, "打开键盘设置");
    EXPECT_THAT(desktop.openedPanes, ElementsAre(SettingsPane::keyboard));

    click(*view, "换个快捷键…");
    click(*view, "右 Command ⌘");
    EXPECT_EQ(settings.hotkey.get(), HotkeyChoice::rightCommand);
    EXPECT_TRUE(shown<QAbstractButton>(*view, "右 Command ⌘").isChecked());
    EXPECT_FALSE(shown<QAbstractButton>(*view, "地球 fn 键").isChecked());
    EXPECT_THAT(texts(), Contains("按住 右 ⌘ 说「你好」或 hello，松开后文字会贴进右边输入框。"));
    EXPECT_EQ(field().placeholderText(), "按住 右 ⌘ 说「你好」…");
    EXPECT_TRUE(field().hasFocus());
    EXPECT_TRUE(canGoOn());
}

TEST_F(PracticeStepTest, AFreeFnKeyIsNoConflict) {
    keyboard.systemFnAction = Keyboard::FnAction::nothing;
    enter();
    commitText("你好");
    EXPECT_TRUE(canGoOn());
}

TEST_F(PracticeStepTest, TheFieldGetsTheKeyboardBackOnReturnAndWhenARecordingBegins) {
    enter();
    commitText("你好");
    EXPECT_THAT(tabOrder(), ElementsAre("试说输入框", "下一步", "换个快捷键…"));

    pressKey(Qt::Key_Tab);
    // Coming back to the application returns the focus after 200 ms, whereas the recording further
    // down returns it at once.
    model().applicationDidBecomeActive();
    scheduler.advance(199ms);
    EXPECT_FALSE(field().hasFocus());
    scheduler.advance(1ms);
    EXPECT_TRUE(field().hasFocus());
    EXPECT_EQ(field().toPlainText(), "你好");

    pressKey(Qt::Key_Tab);
    hud.mode.set({HUDModel::Mode::recording});
    EXPECT_TRUE(field().hasFocus());
}

TEST_F(PracticeStepTest, TheFieldGrowsFromThreeLinesToFiveAndThenScrolls) {
    enter();
    std::vector<int> heights;
    for (int lines = 1; lines <= 6; ++lines) {
        // The first round puts in one line and each later one adds another, so heights[2] belongs
        // to three lines.
        commitText(lines == 1 ? "你好" : "\n你好");
        heights.push_back(field().height());
        EXPECT_EQ(field().verticalScrollBar()->maximum() > 0, lines == 6) << lines;
    }
    const int three = heights[2];
    const int line = heights[3] - three;
    // Without a real line height, the comparison below would also match a field that never grows.
    EXPECT_GT(line, 14);
    EXPECT_THAT(heights, ElementsAre(three, three, three, three + line, three + 2 * line, three + 2 * line));
}

} // namespace
} // namespace quillo::test
