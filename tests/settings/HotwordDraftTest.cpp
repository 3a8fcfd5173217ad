/*
 * Checks how the text of the hotword editor becomes a list, which parts are reported as having no
 * effect, and when the limit is announced.
 */
#include "settings/HotwordDraft.h"
#include "support/Hotwords.h"
#include "support/Testing.h"

namespace quillo::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(HotwordDraft, IsSplitAtEveryKindOfLineBreakThenTrimmedAndThinned) {
    // The ideographic space U+3000 is trimmed like any other, which makes the last line a
    // duplicate. A line with an alias is kept whole.
    EXPECT_THAT(hotwordsFromDraft(u"张珊\n\n  王小明 | 老王  \n\u3000张珊\t\n"),
                ElementsAre("张珊", "王小明 | 老王"));
    EXPECT_THAT(hotwordsFromDraft(u"a\r\nb\vc\fd\u0085e\u2028f\u2029A"),
                ElementsAre("a", "b", "c", "d", "e", "f", "A"));
    EXPECT_THAT(hotwordsFromDraft(u" \n"), IsEmpty());
}

TEST(HotwordDraft, PreviewsThreeInvalidPartsCutToTwelveCharacters) {
    // One visible character made of five code points: cutting by code units would tear it apart.
    const QString family = "👨‍👩‍👧";
    const std::vector<std::pair<QStringList, QStringList>> cases{
        {{"张珊", "王小明 | 老王 ~~~ x"}, {}},
        {{"A | 老王", "~~~ 你是"}, {"「A」", "「~~~ 你是」"}},
        {{"A | B", "张珊 | A | D", "E"}, {"「A」", "「B」", "「A」"}},
        {{"abcdefghijkl | abcdefghijklm"}, {"「abcdefghijkl」", "「abcdefghijkl…」"}},
        {{family.repeated(13)}, {"「" + family.repeated(12) + "…」"}}};
    for (const auto& [lines, preview] : cases)
        EXPECT_EQ(invalidPartsPreview(lines), preview);
}

TEST(HotwordDraft, WarnsFromTheFiveHundredAndFirstDistinctTarget) {
    const QStringList full = distinctHotwords(500);
    // Neither extra line counts: the first repeats a target and "A" is invalid, so the number
    // stays at 500.
    const HotwordSummary atLimit = summarize(full + QStringList{full.first() + " | 老王", "A"});
    EXPECT_EQ(atLimit.count, "500 个生效");
    EXPECT_EQ(atLimit.limitWarning, std::nullopt);

    const HotwordSummary beyond = summarize(distinctHotwords(501));
    EXPECT_EQ(beyond.count, "500 个生效");
    EXPECT_EQ(beyond.limitWarning, "热词最多生效前 500 个，后面的不会参与纠错。");
}

} // namespace
} // namespace quillo::test
