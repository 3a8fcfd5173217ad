/*
 * Checks how hotwords given by the user replace stretches of text that sound like them. Most tests
 * pass lines and text through the whole correction and compare the result; together they cover the
 * allowed difference, ordinary words, blacklist words, overlapping matches and aliases. The last
 * one compares the index with a plain search over random text, so that its shortcuts cannot lose
 * or invent a match.
 */
#include "speech/text/HotwordCorrector.h"
#include "speech/text/HotwordIndex.h"
#include "support/Testing.h"

#include <numeric>
#include <random>
#include <set>

namespace quillo::test {
namespace {

using namespace HotwordCorrector;

struct Case {
    QStringList lines;
    QString text, expected;
};

void expectCorrections(const std::vector<Case>& cases) {
    for (const Case& test : cases)
        EXPECT_EQ(correct(test.text, test.lines), test.expected) << test.lines.join("; ");
}

TEST(HotwordCorrectorTest, AllowsLongerWordsMoreDifferences) {
    // A word of n characters may differ by (n - 1) / 2. 章三 is half a step from 张珊 and passes,
    // while 章伞 also differs in tone, which makes 1 and is too much. Ten characters allow 4.5, so
    // nine wrong tones pass and ten do not. An alias has to sound exactly alike.
    expectCorrections({
        {{"张珊"}, "章三来了", "张珊来了"},
        {{"张珊"}, "章闪来了", "张珊来了"},
        {{"张珊"}, "章伞来了", "章伞来了"},
        {{"卷积核"}, "捐急核", "卷积核"},
        {{"卷积核"}, "捐急贺", "捐急贺"},
        {{"李雷 | 张珊"}, "章山，章三", "李雷，章三"},
        {{"李雷 | 卷积核"}, "捐急核", "李雷"},
        {{"妈妈妈妈妈妈妈妈妈妈"}, "马马马马马马马马马妈", "妈妈妈妈妈妈妈妈妈妈"},
        {{"妈妈妈妈妈妈妈妈妈妈"}, "马马马马马马马马马马", "马马马马马马马马马马"},
    });
}

TEST(HotwordCorrectorTest, LeavesWhatReadsAsIntended) {
    // An ordinary word such as 今天 is not replaced by a hotword that sounds the same, only by an
    // alias spelled just like it. A hotword already present in the text also blocks an alias that
    // overlaps it.
    expectCorrections({
        {{"张珊", "章山"}, "章山和张珊", "章山和张珊"},
        {{"金添"}, "今天", "今天"},
        {{"李雷 | 金添"}, "今天", "今天"},
        {{"李雷 | 今天"}, "今天", "李雷"},
        {{"李雷 | 今天", "天气"}, "今天气", "今天气"},
        {{"河帼"}, "共和国，和国", "共和国，河帼"},
        {{"张珊"}, "章 三，章a三，章三\uFE00", "章 三，章a三，章三\uFE00"},
        {{"张\u9FFF", "x"}, "章\u9FFF", "章\u9FFF"},
    });
}

TEST(HotwordCorrectorTest, ABlacklistWordVetoesWithinFiveCharacters) {
    // The blacklist word must lie wholly within the five characters before or after the match:
    // with two commas pDF ends on the fifth, with three its F falls outside. Case is ignored, and
    // a veto affects only its own entry.
    expectCorrections({
        {{"张珊 ~~~ 文"}, "文👍🏽，，，章三", "文👍🏽，，，章三"},
        {{"张珊 ~~~ 文"}, "文👍🏽，，，，章三", "文👍🏽，，，，张珊"},
        {{"张珊 ~~~ Pdf"}, "章三，，pDF", "章三，，pDF"},
        {{"张珊 ~~~ Pdf"}, "章三，，，pDF", "张珊，，，pDF"},
        {{"张珊 ~~~ 章", "李雷"}, "章三，里雷", "章三，李雷"},
    });
}

TEST(HotwordCorrectorTest, OverlapsGoByScoreLengthOrderAndStart) {
    expectCorrections({
        {{"张伞", "张叁"}, "章三", "张叁"},
        {{"张叁", "张叁峯"}, "章弎风", "张叁峯"},
        {{"叁峯", "张叁"}, "章弎风", "章叁峯"},
        {{"叁叁"}, "弎弎弎", "叁叁弎"},
        // The alias gives way to 伞峯, which then loses to 峯岚.
        {{"李雷 | 章三", "伞峯", "峯岚"}, "章弎风蓝", "章弎峯岚"},
    });
}

TEST(HotwordCorrectorTest, AnAliasOfAnotherLengthShiftsNothingElse) {
    expectCorrections({
        {{"李雷 | 卷鸡核", "王小明 | 老汪", "张珊"},
         "𠮷卷鸡核e\u0301老汪👨‍👩‍👧章三",
         "𠮷李雷e\u0301王小明👨‍👩‍👧张珊"},
    });
}

TEST(HotwordCorrectorTest, TheIndexFindsWhatTryingEveryWordEverywhereFinds) {
    const QString alike = "三山伞桑蓝南然狼发花大";
    // The generator's sequence is fixed by the C++ standard, so this seed gives the same words and
    // text on each run.
    std::mt19937 random(1);
    const auto randomText = [&](int length) {
        QString text;
        while (text.size() < length)
            text += alike[random() % alike.size()];
        return text;
    };
    QStringList lines;
    // Lengths run from 2 to 9 characters, which gives limits from 0.5 to 4.
    for (int count = 0; count < 120; ++count)
        lines.append(randomText(2 + count % 8));
    // A repeated word would be counted twice in the expected matches.
    lines.removeDuplicates();
    const Transcript text(randomText(400));
    const auto boundaries = wordBoundaries(text);
    const Syllables heard = syllablesOf(text.text()).value();

    std::multiset<std::tuple<QString, int, double>> expected, found;
    for (const QString& word : lines) {
        const Syllables sounds = syllablesOf(word).value();
        for (int start = 0; start + word.size() <= text.size(); ++start) {
            const double cost = std::inner_product(sounds.begin(), sounds.end(), heard.begin() + start, 0.0,
                                                   std::plus(), syllableCost);
            // The same rule as in the index, spelled out: both ends on a word boundary and the
            // cost within the limit for the length.
            if (boundaries[start] && boundaries[start + word.size()] && cost <= (word.size() - 1) / 2.0)
                expected.emplace(word, start, scoreForCost(cost, word.size()));
        }
    }
    const HotwordIndex index(lines);
    for (const auto& match : index.matches(text))
        found.emplace(match.word->text, match.stretch.start, match.score);
    // Guards against two empty sets agreeing.
    EXPECT_GT(expected.size(), 100);
    EXPECT_EQ(found, expected);
}

} // namespace
} // namespace quillo::test
