/*
 * Checks how the user's hotword lines are read: a target, its aliases after bars and its blacklist
 * words after three tildes. Parsing one line keeps what it finds; merging lines by target,
 * dropping unusable parts and applying the limits come afterwards, when whole lists are read.
 */
#include "speech/text/HotwordCorrector.h"
#include "support/Testing.h"

namespace quillo::test {
namespace {

using namespace HotwordCorrector;
using testing::ElementsAre;

/// Different two-character words for different numbers.
QString word(int number) {
    // 0x4E00 opens the CJK Unified Ideographs, so the numbers used here, 0 to 501, give Han
    // characters. word(0) is 词一.
    return QString(u'词') + QChar(0x4E00 + number);
}

TEST(HotwordListTest, ParsesALineIntoItsThreeKindsOfPart) {
    // Full-width bars and tildes work like the plain ones, and empty parts vanish. Tildes directly
    // between two words do not separate, and a second separator stays inside the blacklist word.
    const std::vector<std::pair<QString, std::optional<Entry>>> cases{
        {"卷积核", Entry{"卷积核"}},
        {"卷积核 | 卷鸡核 | 眷积核 ~~~ 明天", Entry{"卷积核", {"卷鸡核", "眷积核"}, {"明天"}}},
        {"卷积核\u3000｜\t卷鸡核 ～～～ 明天 ｜ 名单", Entry{"卷积核", {"卷鸡核"}, {"明天", "名单"}}},
        {"|卷积核||x|~~~", Entry{"卷积核", {"x"}}},
        {"卷积核 ~~~ 甲 ～～～ 乙", Entry{"卷积核", {}, {"甲 ~~~ 乙"}}},
        {"卷积核～~~明天", Entry{"卷积核～~~明天"}},
        {"~~~ 明天", std::nullopt},
        {" | ｜", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [line, expected] : cases)
        EXPECT_EQ(parseLine(line), expected) << line;
}

TEST(HotwordListTest, ReportsThePartsThatAreNotTwoOrMoreHanCharacters) {
    // Blacklist words may be anything, so x is not reported. A carriage return is not trimmed
    // away.
    const std::vector<std::pair<QString, QStringList>> cases{
        {"张珊 | 张珊 | 章三 | 章三 ~~~ x", {}},
        {"张 | 章三 | 张a | 张 三 | 𠮷田 | 张三\uFE00", {"张", "张a", "张 三", "𠮷田", "张三\uFE00"}},
        {"张珊\r", {"张珊\r"}},
        {" ~~~ 明天 ", {"~~~ 明天"}},
        {" \t", {}},
    };
    for (const auto& [line, expected] : cases)
        EXPECT_EQ(invalidParts(line), expected) << line;
}

TEST(HotwordListTest, MergesLinesByTargetBeforeCleaningThem) {
    QStringList aliases;
    for (int number = 0; number < 12; ++number)
        aliases.append(word(number));
    const QStringList lines{"张珊 | 张珊 | x | 词一 ~~~ A | 乙", "张 | 章三", "", "李思",
                            "张珊 |" + aliases.join(u'|') + " ~~~ 乙 | a"};
    // The twelve aliases are cut to ten, with 词一 from the first line not counted twice. Blacklist
    // words keep their case, so A and a both stay.
    EXPECT_THAT(parseEntries(lines),
                ElementsAre(Entry{"张珊", aliases.first(10), {"A", "乙", "a"}}, Entry{"李思"}));
}

TEST(HotwordListTest, BeyondTheLimitOnlyKnownTargetsAreStillAddedTo) {
    QStringList words;
    for (int number = 0; number < 502; ++number)
        words.append(word(number));
    // Two targets are beyond the limit of 500. The known first one still gains its alias, and the
    // distinct count of 502 ignores both the limit and the invalid x.
    const QStringList lines = words + QStringList{word(0) + "|别名", word(501), "x"};
    EXPECT_EQ(targets(lines), words.first(500));
    EXPECT_THAT(parseEntries(lines).front().aliases, ElementsAre("别名"));
    EXPECT_EQ(distinctTargetCount(lines), 502);
}

} // namespace
} // namespace quillo::test
