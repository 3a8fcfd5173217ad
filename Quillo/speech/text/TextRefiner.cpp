#include "speech/text/TextRefiner.h"

#include "base/Regex.h"
#include "base/Unicode.h"

#include <algorithm>
#include <array>

namespace quillo::TextRefiner {
namespace {

/// Rules work on each other's output, so a handful that each repeat their word would fill the memory.
constexpr qsizetype maximumGrownSize = 100'000;

struct Literal {
    QString replacement;
    std::size_t length = 0; ///< Of the word looked for, in characters.
    QString pattern;
};

bool isAsciiLetterOrDigit(QStringView character) {
    return character.size() == 1 && isAsciiAlphanumeric(character.front());
}

std::vector<Literal> longestFirst(const WordReplacements& rules) {
    std::vector<Literal> literals;
    for (const WordReplacement& rule : rules) {
        const QString find = trimmedKeepingLineBreaks(rule.from);
        const auto parts = characters(find);
        if (parts.empty())
            continue;
        const QString pattern = (isAsciiLetterOrDigit(parts.front()) ? "(?<![A-Za-z0-9])" : "") +
                                Regex::escaped(find) +
                                (isAsciiLetterOrDigit(parts.back()) ? "(?![A-Za-z0-9])" : "");
        literals.push_back({rule.to, parts.size(), pattern});
    }
    std::ranges::stable_sort(literals, std::greater(), &Literal::length);
    return literals;
}

QString apply(const Literal& literal, const QString& text) {
    const auto regex = Regex::compile(literal.pattern, Qt::CaseInsensitive);
    if (!regex)
        return text;
    // Counted from what was found, which ignores case and so may be shorter than the rule's word.
    const auto [count, matched] = regex->coverage(text);
    const qsizetype growth = count * literal.replacement.size() - matched;
    if (growth > 0 && text.size() + growth > maximumGrownSize)
        return text;
    return regex->replaceAll(text, Regex::escaped(literal.replacement));
}

} // namespace

QString removeFillers(const QString& text) {
    static const std::array<std::pair<Regex, QString>, 5> steps{{
        // A Chinese filler between two pauses, and an English one that is no part of a word.
        {makeRegex(R"((?<![^，。！？、；：\s])(?:嗯+|呃+|额+|唔+)(?=[，。！？、；：,.!?;:\s]|$)[，、,]?)"),
         ""},
        {makeRegex(R"((?<![A-Za-z])(?:um+|uh+)(?![A-Za-z])[,]?\s*)", Qt::CaseInsensitive), ""},
        // Commas that are now doubled, at the end of a sentence or at the start of the text.
        {makeRegex("([，、])[，、]+"), "$1"},
        {makeRegex("[，、,]+(?=[。！？.!?]|$)"), ""},
        {makeRegex(R"(^[，、。,\s]+)"), ""},
    }};
    QString result = text;
    for (const auto& [regex, replacement] : steps)
        result = regex.replaceAll(result, replacement);
    return result;
}

QString applyReplacements(const WordReplacements& rules, const QString& text) {
    QString result = text;
    for (const Literal& literal : longestFirst(rules))
        result = apply(literal, result);
    return result;
}

} // namespace quillo::TextRefiner
