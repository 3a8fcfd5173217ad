/*
 * Checks the text rules used around punctuation: which marks are removed, where a full stop
 * becomes a dot, and what counts as content.
 */
#include "speech/TextPostProcessor.h"
#include "support/Testing.h"

namespace quillo::test {
namespace {

using namespace TextPostProcessor;
using Cases = std::vector<std::pair<QString, QString>>;

TEST(TextPostProcessorTest, StripsMarksExceptInsideWordsNumbersAndAddresses) {
    // Between Chinese characters, marks and blanks vanish; next to a Latin word they leave one
    // space. Marks inside a number or address stay.
    const Cases cases{
        {"你好，世界。", "你好世界"},
        {"你 \t好、ok：吗", "你好 ok 吗"},
        {"hello, world!", "hello world"},
        {"...hello ab2.", "hello ab2"},
        {"3.5 10:30 a,b ab://c", "3.5 10:30 a,b ab://c"},
        {" ，。?! \n", ""},
    };
    for (const auto& [text, stripped] : cases)
        EXPECT_EQ(stripPunctuation(text), stripped);
}

TEST(TextPostProcessorTest, FindsAFullStopOnlyBetweenAsciiLettersAndDigits) {
    const Cases cases{
        {"3。5", "3.5"}, {"版本 2 .\t0", "版本 2.0"}, {"a．b。c", "a.b.c"}, {"你好。ok。", "你好。ok。"}};
    for (const auto& [text, mended] : cases)
        EXPECT_EQ(dotBetweenAlphanumericsRegex().replaceAll(text, "."), mended);
}

TEST(TextPostProcessorTest, ContentIsALetterOrNumberOfAnyScript) {
    // The last character takes two UTF-16 units, so the pattern has to match whole code points.
    for (const char* text : {"。a", "２", "嗯", "𠮷"})
        EXPECT_TRUE(hasContentRegex().isFoundIn(text)) << text;
    for (const char* text : {"", "，。！ ", "🙂_"})
        EXPECT_FALSE(hasContentRegex().isFoundIn(text)) << text;
}

} // namespace
} // namespace quillo::test
