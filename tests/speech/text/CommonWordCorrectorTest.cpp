/*
 * Exercises the correction of misheard everyday words by sound, first with the built-in lists and
 * then with small lexicons made for one case each. A text becomes a Transcript, whose positions
 * count visible characters, and findCorrections compares its stretches with the lexicon's frequent
 * words. Protected words, known words and names hold a correction back. The last test checks the
 * built-in data that the others rely on.
 */
#include "speech/text/CommonWordCorrector.h"
#include "speech/text/CommonWordLexicon.h"
#include "speech/text/HotwordCorrector.h"
#include "speech/text/WordLists.h"
#include "support/Testing.h"

namespace quillo::test {
namespace {

using namespace CommonWordCorrector;
using testing::ElementsAre;

TEST(CommonWordCorrectorTest, CorrectsAnUnknownWordUnlessItIsProtected) {
    // An empty protected word must be ignored; if it matched everywhere, nothing would be
    // corrected.
    EXPECT_EQ(correct("今天残牛", {""}), "今天残留");
    EXPECT_EQ(correct("👨‍👩‍👧残牛e\u0301𠮷残牛", {}),
              "👨‍👩‍👧残留e\u0301𠮷残留");
    EXPECT_EQ(correct("今天残牛，残牛", {"残牛"}), "今天残牛，残牛");
    // Protection is case-sensitive, and a protected word that merely overlaps the stretch is
    // enough to keep it.
    EXPECT_EQ(correct("残牛A，残牛a", {"牛a"}), "残留A，残牛a");
    for (const char* kept : {"", "残", "hello", "残 牛", "残牛\uFE00", "残\u9FFF"})
        EXPECT_EQ(correct(kept, {}), kept);
    // The emoji is several UTF-16 units but one position, so the stretch runs from 1 up to, not
    // including, 3.
    EXPECT_THAT(findCorrections(Transcript("👍🏽残牛"), {}, sharedLexicon()),
                ElementsAre(Correction{{1, 3}, "残牛", "残留"}));
}

TEST(CommonWordCorrectorTest, LeavesEverydayPhrasesAndRareWordsThatSoundLikeFrequentOnes) {
    for (const char* kept : {"这是我们用的系统的一部分", "其中有几个字都是空的", "这是一种权变", "这是"})
        EXPECT_EQ(correct(kept, {}), kept);
}

TEST(CommonWordCorrectorTest, MendsSlipsOfFrequentWordsWithTheBuiltInLists) {
    EXPECT_EQ(correct("我门", {}), "我们");
    EXPECT_EQ(correct("我门现再就去看服务起，他门觉的可已。", {}), "我们现在就去看服务器，他们觉得可以。");
    // The same slip as above stays once it is protected.
    EXPECT_EQ(correct("我门", {"我门"}), "我门");
}

TEST(CommonWordCorrectorTest, TakesOnlyAFrequentWordThatClearlyLeads) {
    struct Case {
        QString frequencyList;
        std::u16string extraWords;
        QString text;
        QStringList expected;
    };
    // A word needs a count of at least 300. Between two that sound the same, the leader needs five
    // times the other's count: 1500 against 300 is taken, 1499 is not. A rival that is less alike
    // but far more frequent, 残柳 with 5000, also blocks the correction. Text that is itself a
    // listed word stays, and 蚕留 beats the more frequent 残留 because it keeps the character 蚕.
    const std::vector<Case> cases{
        {"残留 300", u"", "残流", {"残留"}},
        {"残留 299", u"", "残流", {}},
        {"残留 1500\n残榴 300", u"", "残流", {"残留"}},
        {"残榴 300\n残留 1499", u"", "残流", {}},
        {"残留 400\n残柳 5000", u"", "残流", {}},
        {"残留 9999\n残流 300", u"", "残流", {}},
        {"残留 9999", u"残流", "残流", {}},
        {"残留 9999", u"残留", "残流", {"残留"}},
        {"残留 9999\n蚕留 300", u"", "蚕流", {"蚕留"}},
        {"残留 300 n\n残榴\n残瘤 x", u"", "残流", {}},
        // Half a difference is allowed in two or three characters, a whole one in four.
        {"残留 300", u"", "残球，残扭", {}},
        {"残留物 300", u"", "残牛物，残牛五", {"残留物"}},
        {"残留物质 300", u"", "残球物质，残球五质", {"残留物质"}},
        // 共和国 is one word, so no window ends inside it.
        {"共河 300", u"", "共和国", {}},
        // Overlaps go by score, then length, then count, then start.
        {"残留 900\n牛蚂 300", u"", "残牛马", {"牛蚂"}},
        {"残留 900\n残牛蚂 300", u"", "残流马", {"残留"}},
        {"残留 900\n残留蚂 300", u"", "残流马", {"残留蚂"}},
        {"残留 300\n流蚂 900", u"", "残流马", {"流蚂"}},
        {"残留 300\n流蚂 300", u"", "残流马", {"残留"}},
    };
    for (const Case& test : cases) {
        QStringList words;
        const Lexicon lexicon = loadLexicon(test.frequencyList, test.extraWords);
        for (const Correction& correction : findCorrections(Transcript(test.text), {}, lexicon))
            words.append(correction.to);
        EXPECT_EQ(words, test.expected) << test.frequencyList << " on " << test.text;
    }
}

TEST(CommonWordCorrectorTest, ProtectsNamesButNotOrdinaryWords) {
    const Transcript text("👍🏽我明白王小明今天在北京的新华社工作");
    const Mask mask = nameMask(text, HotwordCorrector::wordBoundaries(text));
    QString masked;
    // Asks the mask about one position at a time and prints an underscore where it is clear. The 明
    // of 明白 stays clear although 王小明 is masked.
    for (int position = 0; position < text.size(); ++position)
        masked += mask.touches({position, position + 1}) ? text[position] : u"_";
    EXPECT_EQ(masked, "____王小明___北京_新华社__");

    // Neither is a word of this lexicon, so only the mask keeps the name as it is.
    const Lexicon lexicon = loadLexicon(u"北鲸 9999\n明百 9999", u"");
    QStringList words;
    for (const Correction& correction : findCorrections(Transcript("北京，明白"), {}, lexicon))
        words.append(correction.to);
    // 北京 sounds like the listed 北鲸 and is held back by the name mask; 明白 is no name, so it
    // changes.
    EXPECT_EQ(words, QStringList{"明百"});
}

TEST(CommonWordCorrectorTest, TheBuiltInListsAreWholeAndCanBeSearched) {
    const Lexicon& lexicon = sharedLexicon();
    // An exact count, to be updated with any change to the built-in lists.
    EXPECT_EQ(lexicon.words.size(), 14'244);
    for (const auto& targets : lexicon.index) {
        // Ties the two views of the same data together: a target belongs to the common words
        // exactly when its count is 1000 or more.
        for (const Target& target : targets)
            ASSERT_EQ(commonWords().contains(target.word), target.freq >= 1000) << target.word.toString();
    }
    EXPECT_TRUE(commonWords().contains(u"中华人民共和国"));
    for (const auto list : {WordLists::extraWordList, WordLists::nameList}) {
        // A newline at the end of a list would add an empty last word and fail the order check.
        const auto words = QStringView(list).split(u'\n');
        EXPECT_TRUE(std::ranges::is_sorted(words));
        // The first and last words are the ones that a lookup with a wrong bound would miss.
        EXPECT_TRUE(SortedWords(list).contains(words.front()) && SortedWords(list).contains(words.back()));
    }
}

} // namespace
} // namespace quillo::test
