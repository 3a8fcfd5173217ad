/*
 * Checks two passes over the text: removing filler sounds with their leftover commas, and applying
 * the user's replacement rules. Rules are plain text, run one after the other on the growing
 * result, and are skipped when they would make it too long.
 */
#include "speech/text/TextRefiner.h"
#include "support/Testing.h"

namespace quillo::test {
namespace {

WordReplacement rule(const QString& from, const QString& to) {
    return {.from = from, .to = to};
}

TEST(TextRefinerTest, RemovesFillersThatStandAloneAndTheCommasTheyLeave) {
    const std::vector<std::pair<QString, QString>> cases{
        {"嗯，我想说", "我想说"},
        {"额，好吧", "好吧"},
        {"好的，嗯嗯。", "好的。"},
        {"对 唔 呃呃、走", "对  走"},
        {"Um, I think so", "I think so"},
        {"UHH ok，这个umm好", "ok，这个好"},
        {"你好，，、世界", "你好，世界"},
        {"，，你好,", "你好"},
        {"，，。", ""},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(TextRefiner::removeFillers(text), expected);
    // A filler inside a word, a run of two different fillers and one after a half-width comma all
    // stay, as does the space at the end.
    for (const char* kept : {"我嗯想说", "额度很高", "嗯呃，好", "好,嗯，对", "umbrella and Hum "})
        EXPECT_EQ(TextRefiner::removeFillers(kept), kept);
}

TEST(TextRefinerTest, AppliesRulesAsPlainTextLongestFirst) {
    struct Case {
        WordReplacements rules;
        QString text, expected;
    };
    // Longer patterns run first whatever their place in the list: 一二三 becomes 一二, which the
    // shorter rule then turns into 四. The pattern loses its outer spaces, the new text keeps them.
    // In "SAID" and "AI2" the letters are part of a longer word and stay.
    const std::vector<Case> cases{
        {{rule(" \t\u3000", "x")}, "a b", "a b"},
        {{rule(" Foo ", " bar ")}, "foo", " bar "},
        {{rule("AI", "人工智能")}, "ai助手 SAID AI2", "人工智能助手 SAID AI2"},
        {{rule("C++", "CPP")}, "c++11 abc++", "CPP11 abc++"},
        {{rule("e\u0301", "E")}, "cafe\u0301s", "cafEs"},
        {{rule("a.b", "x"), rule("(a|[", "y"), rule(R"(\E\d)", "z")}, R"(axb (a|[ \E\d)", "axb y z"},
        {{rule("甲", R"($1 ${x} \u0041 \)")}, "甲", R"($1 ${x} \u0041 \)"},
        {{rule("一二", "四"), rule("一二三", "一二")}, "一二三", "四"},
        {{rule("甲", "乙"), rule("乙", "丙"), rule("甲", "丁")}, "甲", "丙"},
        // One character, though the longer in UTF-16 units.
        {{rule("👍🏽", "赞"), rule("好赞", "棒")}, "好👍🏽", "好赞"},
    };
    for (const Case& test : cases)
        EXPECT_EQ(TextRefiner::applyReplacements(test.rules, test.text), test.expected);
}

TEST(TextRefinerTest, SkipsTheRulesThatWouldFillTheMemory) {
    WordReplacements rules(30, rule("哈", QString(10, u'哈')));
    rules.push_back(rule("好", "行"));
    const QString result = TextRefiner::applyReplacements(rules, "好哈");
    // Four rules turn one 哈 into 10,000, and 行 makes one more. A fifth would reach 100,001 and is
    // skipped, yet the later rule for 好 still runs.
    EXPECT_EQ(result.size(), 10'001);
    EXPECT_TRUE(result.startsWith("行哈"));

    // Ignoring case, each "ß" is a match for "ss": a rule that looks no longer doubles the text.
    const QString grown = TextRefiner::applyReplacements(WordReplacements(17, rule("ss", "ßß")), "ss");
    // The first rule keeps two characters and each later one doubles them, so sixteen rules give
    // 65,536 and the seventeenth is skipped.
    EXPECT_EQ(grown.size(), 65'536);
    EXPECT_TRUE(grown == QString(grown.size(), u'ß'));
}

} // namespace
} // namespace quillo::test
