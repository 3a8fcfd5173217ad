/*
 * Each query builds a `Search` of its own, which holds the ICU matcher and its error status, so
 * threads share only the constant compiled pattern. `compile` reports a bad pattern as a failed
 * Result, which `makeRegex` turns into the end of the program. An ICU error during a search shows
 * up as no further match, or as unchanged text from `replaceAll`.
 */
#include "base/Regex.h"

#include "base/IcuString.h"
#include "base/Unicode.h"

#include <unicode/regex.h>

namespace quillo {

struct Regex::Pattern {
    std::unique_ptr<icu::RegexPattern> compiled;
};

namespace {

/// One pass of a pattern over a text. When ICU gives up, the pass finds nothing more.
class Search {
public:
    Search(const icu::RegexPattern& pattern, const QString& text)
        : text_(icuView(text)), matcher_(pattern.matcher(text_, status_)) {}

    // The status is tested first because a failed construction may leave no matcher to call.
    bool next() { return U_SUCCESS(status_) && matcher_->find(status_); }

    Regex::Match match() {
        Regex::Match match{.start = matcher_->start(status_)};
        // ICU's group count leaves out the whole match, group 0, hence `<=`: a pattern with two
        // groups yields three entries. A group that took no part yields an empty string.
        for (int group = 0; group <= matcher_->groupCount(); ++group)
            match.groups.append(fromIcu(matcher_->group(group, status_)));
        return match;
    }

    qsizetype length() { return matcher_->end(status_) - matcher_->start(status_); }

    std::optional<QString> replaceAll(const QString& replacement) {
        if (U_FAILURE(status_))
            return std::nullopt;
        const auto replaced = matcher_->replaceAll(icuView(replacement), status_);
        return U_SUCCESS(status_) ? std::optional(fromIcu(replaced)) : std::nullopt;
    }

private:
    // The order of these members matters: creating the matcher writes the status and keeps a
    // reference to `text_`, so both must be built before it and outlive it.
    UErrorCode status_ = U_ZERO_ERROR;
    const icu::UnicodeString text_;
    const std::unique_ptr<icu::RegexMatcher> matcher_;
};

} // namespace

Result<Regex> Regex::compile(const QString& pattern, Qt::CaseSensitivity sensitivity) {
    UErrorCode status = U_ZERO_ERROR;
    const uint32_t flags = sensitivity == Qt::CaseInsensitive ? UREGEX_CASE_INSENSITIVE : 0;
    auto result = std::make_shared<Pattern>();
    result->compiled.reset(icu::RegexPattern::compile(icuView(pattern), flags, status));
    if (U_FAILURE(status))
        return failure(QString(u_errorName(status)));
    return Regex(std::move(result));
}

QString Regex::escaped(QStringView literal) {
    QString result;
    for (const QChar unit : literal) {
        // "a.b" becomes "a\.b". Letters and digits stay bare because a backslash can give them a
        // meaning, as in `\d`.
        if (unit.unicode() < 0x80 && !isAsciiAlphanumeric(unit))
            result += u'\\';
        result += unit;
    }
    return result;
}

bool Regex::isFoundIn(const QString& text) const {
    return Search(*pattern_->compiled, text).next();
}

std::optional<Regex::Match> Regex::firstMatch(const QString& text) const {
    Search search(*pattern_->compiled, text);
    return search.next() ? std::optional(search.match()) : std::nullopt;
}

Regex::Coverage Regex::coverage(const QString& text) const {
    Coverage coverage;
    for (Search search(*pattern_->compiled, text); search.next();) {
        // Matches do not overlap, and an empty one counts without adding to the size. Ignoring
        // case, "ss" in "Straße, Gasse" gives count 2 and size 1 + 2 = 3.
        ++coverage.count;
        coverage.size += search.length();
    }
    return coverage;
}

QString Regex::replaceAll(const QString& text, const QString& replacement) const {
    return Search(*pattern_->compiled, text).replaceAll(replacement).value_or(text);
}

Regex makeRegex(const QString& pattern, Qt::CaseSensitivity sensitivity) {
    auto regex = Regex::compile(pattern, sensitivity);
    if (!regex)
        qFatal("The pattern %s does not compile: %s", qUtf8Printable(pattern), qUtf8Printable(regex.error()));
    return *regex;
}

} // namespace quillo
