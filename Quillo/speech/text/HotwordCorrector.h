#pragma once

#include <QStringList>

#include <optional>
#include <vector>

namespace quillo {
class Transcript;
}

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

// Correction, in WordBoundaries.cpp and HotwordCorrector.cpp.

/// For each position from 0 to the text's length, whether a word may begin or end there.
std::vector<bool> wordBoundaries(const Transcript& text);

QString correct(const QString& text, const QStringList& lines);

} // namespace quillo::HotwordCorrector
