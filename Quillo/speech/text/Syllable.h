#pragma once

#include <QStringView>

#include <optional>
#include <string>
#include <vector>

/// How Han characters sound in Mandarin, and how alike. Any thread.
namespace quillo::HotwordCorrector {

struct Syllable {
    std::string initial; ///< Empty when the reading has none.
    std::string final;   ///< With "v" for ü.
    int tone = 5;        ///< 1 to 4, or 5 for the neutral tone.

    bool operator==(const Syllable&) const = default;
};

using Syllables = std::vector<Syllable>;

/// None when the character has no reading. The first call in a process takes about 200 ms.
std::optional<Syllable> syllable(QStringView character);

/// None when any character of the word has no reading.
std::optional<Syllables> syllablesOf(QStringView word);

/// From 0 for the same sound to 2.5 for nothing in common, in steps of 0.5.
double syllableCost(const Syllable& a, const Syllable& b);

/// The score of two words of `length` syllables whose costs add up to `cost`: 1 when they sound the same.
constexpr double scoreForCost(double cost, std::size_t length) {
    return 1 - cost / (3.0 * static_cast<double>(length));
}

/// A number that syllables share when they differ only by tone or by confusable sounds.
/// Two syllables with different numbers therefore cost at least 1.
std::size_t roughSound(const Syllable& syllable);

} // namespace quillo::HotwordCorrector
