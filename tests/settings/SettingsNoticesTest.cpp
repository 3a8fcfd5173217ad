/*
 * Checks which notice and which button the settings page offers for each state of permissions and
 * hotkey findings. The tests set observable values on the fixture's permission center and
 * settings, then call the notice functions directly, without opening a window. Most tests change
 * one value after another without resetting the earlier ones, so the sequence itself shows which
 * state wins over which.
 */
#include "settings/SettingsNotices.h"
#include "settings/SettingsFixture.h"
#include "support/Testing.h"

namespace quillo::test {
namespace {

struct SettingsNoticesTest : testing::Test, SettingsFixture {};

// Flattens a notice into one string: its kind in front, its spoken text, and its link at the end.
// Both lists are indexed by the enumerators and must keep their order. No notice gives a null
// string, which compares equal to "".
QString describe(const std::optional<Notice>& notice) {
    if (!notice)
        return {};
    return QStringList{"hint ", "warning ", "advice "}[notice->kind] + notice->text.spoken() +
           QStringList{"", " +relaunch", " +keyboard"}[notice->link];
}

QString describe(const PermissionControl& control) {
    return control.kind == PermissionControl::granted ? "granted" : control.buttonTitle;
}

TEST_F(SettingsNoticesTest, TheMicrophoneRowFollowsItsPermission) {
    const QString restricted = "warning 麦克风被「屏幕使用时间」或设备管理限制，请联系管理员。";
    // Granted, denied, restricted, then the expected button and notice. The third case is denied
    // as well, yet the restriction wins and leaves no button, since the user cannot lift it. In
    // the last a grant outweighs a denial that is still set.
    const std::vector<std::tuple<bool, bool, bool, QString, QString>> cases{
        {false, false, false, "允许", ""},
        {false, true, false, "打开系统设置", "warning 麦克风权限已被拒绝，请在系统设置里打开。"},
        {false, true, true, "", restricted},
        {true, true, false, "granted", ""}};
    for (const auto& [isGranted, isDenied, isRestricted, control, notice] : cases) {
        center.microphoneGranted.set(isGranted);
        center.microphoneDenied.set(isDenied);
        center.microphoneRestricted.set(isRestricted);
        EXPECT_EQ(describe(microphoneControl(center)), control);
        EXPECT_EQ(describe(microphoneNotice(center)), notice);
    }
}

TEST_F(SettingsNoticesTest, ARelaunchIsOfferedOnlyAfterAskingAndWhileNoPromptIsUp) {
    const QString prompt =
        "hint 若弹出系统提示：点灰色的「打开系统设置」，再打开列表里「Quillo官网版」右边的开关。";
    const QString accessibility =
        "hint 在「辅助功能」列表里打开「Quillo官网版」右边的开关。不开则听键可能受限，识别后请按 ⌘V 粘贴。";
    const QString monitoring = "hint 在「输入监控」列表里打开「Quillo官网版」右边的开关。若列表没有本 "
                               "App，请优先开上面的「辅助功能」。";
    const auto help = [&] {
        return std::pair(describe(accessibilityHelp(center)), describe(inputMonitoringHelp(center)));
    };
    // The fixture starts with every permission granted, so there is nothing to help with.
    EXPECT_EQ(help(), std::pair(QString(), QString()));

    center.accessibilityGranted.set(false);
    center.inputMonitoringGranted.set(false);
    EXPECT_EQ(help(), std::pair(accessibility, monitoring));
    center.accessibilityAsked.set(true);
    // Having asked for one permission offers the relaunch for that one only.
    EXPECT_EQ(help(), std::pair(accessibility + " +relaunch", monitoring));
    center.systemPromptShown.set(true);
    center.inputMonitoringAsked.set(true);
    // While the prompt is up its explanation replaces the hint and the relaunch link, although the
    // permission has been asked for.
    EXPECT_EQ(help(), std::pair(prompt, monitoring + " +relaunch"));
    center.inputMonitoringPromptShown.set(true);
    EXPECT_EQ(help(), std::pair(prompt, prompt));

    center.accessibilityGranted.set(true);
    // Accessibility alone is enough to receive keys, so the missing input monitoring becomes a
    // remark, even with its prompt flag still set.
    EXPECT_EQ(help(), std::pair(QString(), QString("hint 当前已靠「辅助功能」收键；也可再打开输入监控。")));
    EXPECT_EQ(describe(accessibilityControl(center)), "granted");
    EXPECT_EQ(describe(inputMonitoringControl(center)), "打开系统设置允许");
}

TEST_F(SettingsNoticesTest, EachFindingAboutFnOutranksTheOnesBeforeIt) {
    const auto notice = [&] { return describe(hotkeyNotice(center, settings)); };
    chooseHotkey(HotkeyChoice::fn);
    EXPECT_EQ(notice(), "advice 用 地球 fn 时，请把「按下 地球 键时」设为「不执行任何操作」。 +keyboard");
    rememberConflicts(HotkeyChoice::fn, {"A", "B"});
    // The programs seen recording displace the general advice, and both are named.
    EXPECT_EQ(notice(), "warning 快捷键冲突：按住这个键时「A」、「B」也开始录音。请换一个快捷键。");
    settings.fnConflict.set(FnConflict::dictation);
    EXPECT_EQ(notice(), "warning 快捷键冲突：按 Fn 时系统会开始听写。请换一个快捷键。");
    // Knowing that the system leaves Fn alone silences the conflicts remembered above, which are
    // still stored.
    center.systemFnUsage.set(SystemFnUsage::free());
    EXPECT_EQ(notice(), "");
    center.systemFnUsage.set(SystemFnUsage::taken(FnConflict::emoji));
    EXPECT_EQ(notice(), "warning 按 Fn 时系统会弹出表情与符号，请改为「不执行任何操作」。 +keyboard");

    // As long as no key is chosen, findings about Fn do not matter; missing access matters even
    // more, since no key could be confirmed.
    settings.hotkeyChosen.set(false);
    EXPECT_EQ(notice(), "hint 选一个键，之后按住它说话。");
    center.hotkeyAccessGranted.set(false);
    EXPECT_EQ(notice(), "hint 先打开快捷键权限，再选一个键并按一下确认。");
}

TEST_F(SettingsNoticesTest, FindingsAboutFnSayNothingOfAnotherKey) {
    chooseHotkey(HotkeyChoice::rightOption);
    // Conflicts are stored under the key they were seen with, here Fn, while the chosen key is
    // another one.
    rememberConflicts(HotkeyChoice::fn, {"A"});
    settings.fnConflict.set(FnConflict::dictation);
    center.systemFnUsage.set(SystemFnUsage::taken(FnConflict::emoji));
    EXPECT_EQ(hotkeyNotice(center, settings), std::nullopt);
}

} // namespace
} // namespace quillo::test
