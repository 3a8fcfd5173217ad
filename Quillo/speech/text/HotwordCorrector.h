#pragma once

#include <QStringList>

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

/// Rewrites what sounds like one of the user's hotwords into that hotword. Any thread.
/// Positions and lengths count user-perceived characters.
namespace quillo::HotwordCorrector {

// The list, in HotwordList.cpp. A line reads "target | alias | alias ~~~ veto word | veto word".

inline constexpr int maximumTargets = 500;
inline constexpr int maximumAliases = 10;

struct Entry {
    QString target;
    QStringList aliases;   ///< Known mis-hearings of the target.
    QStringList blacklist; ///< Words that veto a correction near them.

    bool operator==(const Entry&) const = default;
};

/// The trimmed pieces between bars, less the empty ones.
QStringList splitParts(QStringView text);

/// The line's parts as written, valid or not; none when it names no target.
std::optional<Entry> parseLine(const QString& line);

/// The hotwords in force: valid, merged by target and cut to the limits, in order of first appearance.
std::vector<Entry> parseEntries(const QStringList& lines);

QStringList targets(const QStringList& lines);

/// How many different valid targets the lines name, those beyond `maximumTargets` included.
int distinctTargetCount(const QStringList& lines);

/// The parts of the line that are ignored because they are not two or more Han characters.
QStringList invalidParts(const QString& line);

// Sounds, in HotwordSyllables.cpp.

/// The Mandarin reading of one character. Its texts live as long as the process.
struct Syllable {
    std::string_view initial; ///< Empty when the reading has none.
    std::string_view final;   ///< With "v" for ü.
    int tone = 5;             ///< 1 to 4, or 5 for the neutral tone.

    bool operator==(const Syllable&) const = default;
};

/// None when the character has no reading. The first call in a process takes about 200 ms.
std::optional<Syllable> syllable(QStringView character);

/// From 0 for the same sound to 2.5 for nothing in common, in steps of 0.5.
double syllableCost(const Syllable& a, const Syllable& b);

// Correction, in HotwordCorrector.cpp.

/// For each position from 0 to the text's length, whether a word may begin or end there.
std::vector<bool> wordBoundaries(const QString& text);

QString correct(const QString& text, const QStringList& lines);

} // namespace quillo::HotwordCorrector
