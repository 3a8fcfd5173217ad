/*
 * Checks character counting, trimming and regex escaping on text where code units, code points and
 * visible characters differ.
 */
#include "base/Unicode.h"
#include "base/Regex.h"
#include "support/Testing.h"

namespace quillo::test {
namespace {

TEST(Unicode, CountsWhatTheUserSeesAsOneCharacter) {
    // Several code points can make one character: a combining accent, a CR LF pair, a family
    // joined by zero-width joiners, the two halves of a flag, a variation selector. Hence "a\r\nb"
    // counts 3.
    const std::vector<std::pair<QString, std::size_t>> cases{{"", 0},
                                                             {"你好，ok", 5},
                                                             {"e\u0301", 1},
                                                             {"a\r\nb", 3},
                                                             {"𠮷野", 2},
                                                             {"👨‍👩‍👧🇨🇳", 2},
                                                             {"葛\U000E0100", 1}};
    for (const auto& [text, count] : cases)
        EXPECT_EQ(characters(text).size(), count) << text;
}

TEST(Unicode, TrimmingCanKeepLineBreaks) {
    EXPECT_EQ(trimmedKeepingLineBreaks(u"\t\u3000 a b\n \u00A0"), "a b\n");
}

TEST(Regex, EscapedTextIsLiteralAsAPatternAndAsAReplacement) {
    // A raw string, so the backslashes reach the regex. `\E` would end a quoted section, and `$1`
    // and `${a}` would be group references in a replacement.
    const QString text = R"($1 \E\u0041 ${a} [x] (y)* #é😀)"
                         "\n";
    // The group gives an unescaped `$1` something to insert, so a missed escape would show in the
    // result.
    const auto regex = Regex::compile('(' + Regex::escaped(text) + ')');
    ASSERT_TRUE(regex);
    EXPECT_EQ(regex->replaceAll('<' + text + '>', Regex::escaped(text + text)), '<' + text + text + '>');
    EXPECT_FALSE(Regex::compile("(unclosed"));
}

} // namespace
} // namespace quillo::test
