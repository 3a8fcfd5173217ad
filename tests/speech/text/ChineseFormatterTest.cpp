/*
 * Checks the two steps that shape the end of a dictated sentence: turning a spoken command into
 * its mark, and dropping a full stop where the sentence is short or goes to a chat app.
 */
#include "speech/text/ChineseFormatter.h"
#include "support/Testing.h"

namespace quillo::test {
namespace {

TEST(ChineseFormatterTest, OnlyTheLastCommandAfterSomeTextBecomesItsMark) {
    // In 好句号回车 only 回车 is carried out and 句号 stays as text. A command with nothing but punctuation
    // before it is left alone.
    const std::vector<std::pair<QString, QString>> cases{
        {"天气不错句号", "天气不错。"},   {"好吗？问号", "好吗？"},   {"真好感叹号", "真好！"},
        {"真好 叹号!", "真好！"},         {"首先，逗号。", "首先，"}, {"👍🏽换行。", "👍🏽\n"},
        {"好句号回车", "好句号\n"},       {"感叹号", "感叹号"},       {"， 句号。", "， 句号。"},
        {"这个句号不对", "这个句号不对"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(ChineseFormatter::applySpokenPunctuation(text), expected);
}

TEST(ChineseFormatterTest, DropsTheFullStopOfAShortSentenceOrInAChat) {
    struct Case {
        QString text;
        std::optional<QString> bundle;
        QString expected;
    };
    // Punctuation does not count towards the length: eight characters around a comma lose the full
    // stop, nine keep it. Bundle ids are matched by case.
    const std::vector<Case> cases{
        {"一二三四，五六七八。", std::nullopt, "一二三四，五六七八"},
        {"一二三四五六七八九。", std::nullopt, "一二三四五六七八九。"},
        {"一二三四五六七八九。", "com.tencent.xinWeChat", "一二三四五六七八九"},
        {"一二三四五六七八九。", "com.tencent.xinwechat", "一二三四五六七八九。"},
        {"一二三四五六 iPhone15.", "editor", "一二三四五六 iPhone15"},
        {"一二三四五六 iPhone15s.", "editor", "一二三四五六 iPhone15s."},
        {"好。ok.。.", std::nullopt, "好。ok"},
        {"好吗。？", "com.hnc.Discord", "好吗。？"},
    };
    for (const Case& test : cases)
        EXPECT_EQ(ChineseFormatter::trimTrailingPeriod(test.text, test.bundle), test.expected);
}

} // namespace
} // namespace quillo::test
