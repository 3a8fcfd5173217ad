#pragma once

#include "base/Result.h"

#include <QStringList>

#include <memory>
#include <optional>

namespace quillo {

/// A compiled regular expression in ICU's syntax. Immutable, cheap to copy, usable from any thread.
class Regex {
public:
    struct Match {
        qsizetype start = 0; ///< In UTF-16 units.
        QStringList groups;  ///< The whole match, then each capture group.
    };

    static Result<Regex> compile(const QString& pattern, Qt::CaseSensitivity sensitivity = Qt::CaseSensitive);

    /// A pattern that matches exactly this text, or a replacement that inserts exactly this text.
    static QString escaped(QStringView literal);

    /// How often the pattern is found, and how many UTF-16 units the matches cover together. Ignoring case,
    /// a match need not be as long as the pattern: "ss" also matches "ß".
    struct Coverage {
        int count = 0;
        qsizetype size = 0;
    };

    bool isFoundIn(const QString& text) const;
    std::optional<Match> firstMatch(const QString& text) const;
    Coverage coverage(const QString& text) const;
    int countMatches(const QString& text) const { return coverage(text).count; }

    /// In the replacement, `$1` stands for a group and a backslash quotes the next character.
    QString replaceAll(const QString& text, const QString& replacement) const;

private:
    struct Pattern;
    explicit Regex(std::shared_ptr<const Pattern> pattern) : pattern_(std::move(pattern)) {}

    std::shared_ptr<const Pattern> pattern_;
};

/// Compiles one of the program's fixed patterns. One that does not compile is a bug and ends the program.
Regex makeRegex(const QString& pattern, Qt::CaseSensitivity sensitivity = Qt::CaseSensitive);

} // namespace quillo
