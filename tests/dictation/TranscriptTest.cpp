/*
 * Checks what becomes of recognised text: how the settings and the application in front shape it,
 * and whether it is pasted, only copied or dropped. The tests change settings or the front
 * application between the press and the release, where the two moments can disagree.
 */
#include "dictation/DictationRig.h"

namespace quillo::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const RunningApplication chat{4002, "com.tencent.xinWeChat", "Chat"};

struct TranscriptTest : testing::Test, DictationRig {};

TEST_F(TranscriptTest, IsRefinedWithTheSettingsOfTheMomentAndForItsApplication) {
    press();
    say("章三来了");
    // Set after the words were spoken, yet they apply: "章三" becomes "张三" and "来了" becomes "到了".
    settings.hotwords.set({"张三"});
    settings.replacements.set({{.from = "来了", .to = "到了"}});
    release();
    wait(200ms);
    EXPECT_EQ(hud().mode.get(), Mode::hidden);

    dictate("今天天气不错我们好");
    workspace.bringToFront(chat);
    dictate("今天天气不错我们好");
    settings.trimTrailingPeriod.set(false);
    dictate("你好");
    EXPECT_THAT(pasted, ElementsAre("张三到了", "今天天气不错。我们好。", "今天天气不错。我们好", "你好。"));
}

TEST_F(TranscriptTest, ThatSaysNothingIsNotDelivered) {
    dictate("嗯");
    EXPECT_EQ(notice(), "没听清，请再说一次 for 1.2 s");
    EXPECT_EQ(pasteboard.changeCount(), 0);
}

TEST_F(TranscriptTest, IsOnlyCopiedUnlessTheSameApplicationIsStillInFront) {
    const auto dictateBetween = [this](const auto& before, const auto& after, const QString& words) {
        // Returns notice and clipboard in one string, so a single comparison covers both.
        workspace.front = before;
        press();
        say(words);
        workspace.front = after;
        release();
        wait(200ms);
        return notice() + ": " + pasteboard.read();
    };
    const QString copied = "已切换应用，文字已复制，请按 ⌘V 粘贴 for 2.5 s: ";
    EXPECT_EQ(dictateBetween(FakeWorkspace::editor, chat, "你"), copied + "你");
    EXPECT_EQ(dictateBetween(std::nullopt, chat, "好"), copied + "好");
    // An unknown application does not count as the same one, even when it is unknown both times.
    EXPECT_EQ(dictateBetween(std::nullopt, std::nullopt, "世"), copied + "世");
    pasteboard.refusesText = true;
    // The refused write leaves "世" from the call before, so the order of these calls matters.
    EXPECT_EQ(dictateBetween(chat, std::nullopt, "界"), "写入剪贴板失败，请再说一次 for 2.5 s: 世");
    EXPECT_THAT(keyboard.postedKeys, IsEmpty());
}

TEST_F(TranscriptTest, ThatNobodyTookIsReportedUnlessTheNextTakeHasBegun) {
    frontTakesPaste = false;
    dictate("你好");
    // The next take begins before the report on the first paste is due, which keeps it off the
    // overlay.
    press();
    say("今天天气");
    EXPECT_THAT(notices, IsEmpty());

    release();
    wait(1200ms);
    EXPECT_EQ(notice(), "没有检测到可输入的位置，文字已复制，请点一下输入框后按 ⌘V for 2.5 s");
}

} // namespace
} // namespace quillo::test
