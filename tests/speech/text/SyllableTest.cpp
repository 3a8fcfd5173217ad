/*
 * Checks how a character's reading is split into initial, final and tone, and what the difference
 * between two such syllables costs. Hotword matching adds up these costs, so a changed value here
 * shifts which words match.
 */
#include "speech/text/Syllable.h"
#include "support/Testing.h"

namespace quillo::test {
namespace {

using namespace HotwordCorrector;

TEST(SyllableTest, SplitsAReadingIntoInitialFinalAndTone) {
    // ü is written as v, the neutral tone is 5, and a missing initial is an empty string.
    const std::vector<std::pair<QString, std::optional<Syllable>>> cases{
        {"中", Syllable{"zh", "ong", 1}}, {"残", Syllable{"c", "an", 2}}, {"女", Syllable{"n", "v", 3}},
        {"略", Syllable{"l", "ve", 4}},   {"的", Syllable{"d", "e", 5}},  {"儿", Syllable{"", "er", 2}},
        {"一", Syllable{"y", "i", 1}},    {"嗯", Syllable{"", "n", 2}},   {"\u9FFF", std::nullopt},
    };
    for (const auto& [character, expected] : cases) {
        EXPECT_EQ(syllable(character), expected) << character;
        EXPECT_EQ(syllable(character), expected) << character << ", from the cache";
    }
    EXPECT_EQ(syllablesOf(u"中\u9FFF"), std::nullopt);
}

TEST(SyllableTest, ConfusableSoundsAndTonesCostHalf) {
    // The costs of the three parts add up: l/n and an/ang are half each, making 1. Confusion does
    // not chain: r/l and l/n are each half, yet r/n costs the full 1.
    const std::vector<std::tuple<Syllable, Syllable, double>> cases{
        {{"zh", "ong", 1}, {"zh", "ong", 1}, 0}, {{"z", "ong", 1}, {"zh", "ong", 1}, 0.5},
        {{"l", "an", 2}, {"n", "ang", 2}, 1},    {{"r", "en", 2}, {"l", "eng", 3}, 1.5},
        {{"r", "u", 2}, {"n", "u", 2}, 1},       {{"", "er", 2}, {"r", "er", 2}, 1},
        {{"j", "ian", 1}, {"j", "ing", 1}, 1},   {{"zh", "ong", 1}, {"d", "ang", 4}, 2.5},
    };
    for (const auto& [a, b, cost] : cases) {
        EXPECT_EQ(syllableCost(a, b), cost) << a.initial << a.final;
        EXPECT_EQ(syllableCost(b, a), cost) << a.initial << a.final;
    }
}

} // namespace
} // namespace quillo::test
