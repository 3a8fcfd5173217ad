/*
 * Checks the wizard's window as a whole: where navigation may lead, what a screen reader meets,
 * which areas react to clicks and what the animations settle into. Two helpers carry much of it:
 * one walks the accessibility tree into a list of lines, the other asks the widget tree what lies
 * under a point. Steps are changed through the model or the navigator, and the wizard's waits are
 * measured on the scheduler, while animations run in real time.
 */
#include "support/Testing.h"
#include "support/WaitUntil.h"
#include "support/Widgets.h"
#include "support/Wizard.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QFontMetricsF>
#include <QVariantAnimation>

namespace quillo::test {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

/// What a screen reader meets, as "name (description)".
void readAloud(const QAccessibleInterface& element, QStringList& lines) {
    // Returning here leaves out the children of an invisible element too.
    if (element.state().invisible)
        return;
    const QString description = element.text(QAccessible::Description);
    // A nameless element adds no line, yet its children are still visited.
    if (const QString name = element.text(QAccessible::Name); !name.isEmpty())
        lines.append(description.isEmpty() ? name : name + " (" + description + ")");
    for (int index = 0; index < element.childCount(); ++index)
        readAloud(*element.child(index), lines);
}

struct OnboardingViewTest : testing::Test, Wizard {
    QStringList spoken() const {
        QStringList lines;
        readAloud(*QAccessible::queryAccessibleInterface(view.get()), lines);
        return lines;
    }

    /// Whether a click in the middle of what is called so would reach it.
    bool takesClicks(const QString& name) const {
        settle();
        const auto& widget = shown<QWidget>(*view, name);
        // childAt goes by the current geometry and returns the deepest visible child that accepts
        // the mouse, or null. A label inside a button still counts as the button.
        const QWidget* reached = view->childAt(widget.mapTo(view.get(), widget.rect().center()));
        return reached == &widget || widget.isAncestorOf(reached);
    }
};

TEST_F(OnboardingViewTest, TheNavigatorIsClearedAndOnlyLeadsBack) {
    open(OnboardingStep::permissions);
    model().openHotkeyList();
    steps.clear();
    // The first target lies ahead and the second is the current step; both are cleared without a
    // step being recorded.
    for (const auto target : {OnboardingStep::launch, OnboardingStep::permissions}) {
        navigator.target.set(target);
        EXPECT_EQ(navigator.target.get(), std::nullopt);
    }
    EXPECT_THAT(steps, IsEmpty());

    navigator.target.set(OnboardingStep::mic);
    EXPECT_THAT(steps, ElementsAre(OnboardingStep::mic, OnboardingStep::mic));
    EXPECT_FALSE(model().state().choosingKey);
}

TEST_F(OnboardingViewTest, NextWaitsAfterTheLatestStepChange) {
    open(OnboardingStep::mic);
    speak();
    model().advanceFromMicrophone();
    scheduler.advance(100ms);
    navigator.target.set(OnboardingStep::mic);
    // Now 549 ms after the first change but 449 after the second: a wait counted from the first
    // would already be over.
    scheduler.advance(449ms);
    const auto& next = shown<QAbstractButton>(*view, "下一步");
    EXPECT_FALSE(next.isEnabled());
    scheduler.advance(1ms);
    EXPECT_TRUE(next.isEnabled());
}

TEST_F(OnboardingViewTest, AScreenReaderHearsTheTasksAndPromisesButNoPicture) {
    setMicrophoneAccess(MicrophoneAccess::notDetermined);
    open(OnboardingStep::mic);
    // ElementsAre fixes order and number, so picture text that became readable would break the
    // match. Both promises are read in one line, whichever of them the carousel shows.
    EXPECT_THAT(
        spoken(),
        ElementsAre(
            "麦克风阶段 (当前)", "试说阶段 (未开始)", "开机阶段 (未开始)", "设置进度 (第 1 步，共 3 步)",
            "先打开麦克风", "1. 允许Quillo官网版使用麦克风 (未完成)",
            "点「允许」后系统会弹窗询问，再点弹窗里的「允许」。声音只在本机转成文字，不上传、不保存录音。",
            "允许", "2. 说几句话，测试麦克风 (未完成)", "第 1 条：全部在本机识别", "第 2 条：不保存录音",
            "暂停轮播隐私承诺",
            "隐私承诺：全部在本机识别，声音在这台 Mac 上转成文字，不上传任何服务器。"
            " 不保存录音，松开快捷键、识别完成后，录音立即丢弃。",
            "查看隐私政策", "打开麦克风，Quillo官网版才能听见你说话", "下一步"));
}

TEST_F(OnboardingViewTest, OnlyThePracticePanelOfAllPicturesTakesClicksOrIsRead) {
    const QString promises = "查看隐私政策";
    // Decoration here means shown words that neither take a click nor get read; hasPromises tells
    // whether the privacy promises are read beside the picture.
    const auto expectDecoration = [&](const QString& words, bool hasPromises) {
        SCOPED_TRACE(words.toStdString());
        EXPECT_FALSE(takesClicks(words));
        EXPECT_THAT(spoken(), Not(Contains(words)));
        EXPECT_EQ(spoken().contains(promises), hasPromises);
    };
    setMicrophoneAccess(MicrophoneAccess::notDetermined);
    open(OnboardingStep::mic);
    expectDecoration("不允许", true);
    setMicrophoneAccess(MicrophoneAccess::denied);
    expectDecoration("隐私与安全性 › 麦克风", true);
    setMicrophoneAccess(MicrophoneAccess::restricted);
    expectDecoration("麦克风受限制", true);

    setHotkeyAccess(false);
    open(OnboardingStep::permissions);
    expectDecoration("辅助功能访问（事件）", true);
    model().requestAccessibility();
    // No system prompt appears here, so the watch for it has given up after 10.2 s and the picture
    // changes to the pane in System Settings.
    scheduler.advance(11s);
    expectDecoration("隐私与安全性 › 辅助功能", true);
    setHotkeyAccess(true);
    EXPECT_TRUE(takesClicks("试说输入框"));
    EXPECT_THAT(spoken().filter("试说输入框"), Not(IsEmpty()));
    EXPECT_THAT(spoken(), AllOf(Not(Contains("小林")), Not(Contains(promises))));
    setHotkeyAccess(false);
    expectDecoration("隐私与安全性 › 辅助功能", true);

    open(OnboardingStep::launch);
    expectDecoration("登录项已添加", false);
}

TEST_F(OnboardingViewTest, AnimationsEndInThePictureThatReducedMotionShowsAtOnce) {
    const auto walkThrough = [this] {
        open(OnboardingStep::mic);
        speak();
        model().advanceFromMicrophone();
        setHotkeyAccess(false);
        settle();
    };
    walkThrough();
    const QImage still = view->grab().toImage();

    view.reset();
    // The first walk ended with access revoked; granting it again lets the second walk pass
    // through the same revocation.
    setHotkeyAccess(true);
    desktop.reducedMotion = false;
    walkThrough();
    // Animations take real time, so the window is grabbed again and again until it equals the
    // still picture.
    EXPECT_TRUE(waitUntil([&] { return view->grab().toImage() == still; }));
}

TEST_F(OnboardingViewTest, TheStepCounterHasDigitsOfOneWidthAndTheSpinnerTurnsUnderReducedMotion) {
    open(OnboardingStep::permissions);
    const auto& counter = shown<QWidget>(*view, "2 / 3");
    const QFontMetricsF metrics(counter.font());
    for (const char16_t digit : std::u16string_view(u"123456789"))
        EXPECT_EQ(metrics.horizontalAdvance(QChar(digit)), metrics.horizontalAdvance(u'0'));

    // Standing still, the spinner would look as if recognition hung.
    hud.mode.set({HUDModel::Mode::transcribing});
    settle();
    const auto turning = [this] {
        return std::ranges::count_if(
            view->findChildren<QVariantAnimation*>(), [](const QVariantAnimation* turn) {
                // A negative loop count means an endless animation, which marks the spinner;
                // finite transitions that happen to run are not counted.
                return turn->loopCount() < 0 && turn->state() == QAbstractAnimation::Running;
            });
    };
    EXPECT_EQ(turning(), 1);
    hud.mode.set({HUDModel::Mode::hidden});
    settle();
    EXPECT_EQ(turning(), 0);
}

} // namespace
} // namespace quillo::test
