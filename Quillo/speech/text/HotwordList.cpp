/*
 * Reads the user's hotword lines. Each line is split at the separator and the bars into a target,
 * its aliases and its veto words, and this raw form serves both the checks that report on a line
 * and the merged list. Validation, removal of duplicates and the limits are applied only when the
 * list is put together, after all lines for a target have been joined.
 */
#include "speech/text/HotwordCorrector.h"

#include "base/Unicode.h"

#include <QHash>
#include <QSet>

#include <algorithm>

namespace quillo::HotwordCorrector {
namespace {

constexpr QStringView separator = u"~~~";

// Tests each UTF-16 unit by itself, and the minimum of two counts units as well.
bool isValidWord(const QString& word) {
    return word.size() >= 2 && std::ranges::all_of(word, [](const QChar& unit) { return isHan({&unit, 1}); });
}

void finalizeEntry(Entry& entry) {
    // The order matters: invalid and repeated aliases go before the cut, so that they do not use
    // up places among the first ten.
    entry.aliases.removeIf(
        [&](const QString& alias) { return !isValidWord(alias) || alias == entry.target; });
    entry.aliases.removeDuplicates();
    entry.aliases = entry.aliases.mid(0, maximumAliases);
    entry.blacklist.removeDuplicates();
}

} // namespace

QStringList splitParts(QStringView text) {
    QStringList parts;
    while (!text.isEmpty()) {
        // Both the ASCII bar and its full-width form separate parts.
        const auto* bar =
            std::ranges::find_if(text, [](QChar unit) { return unit == u'|' || unit == u'｜'; });
        if (QString part = trimmedKeepingLineBreaks({text.begin(), bar}); !part.isEmpty())
            parts.append(std::move(part));
        // Steps over the bar. After the last part `bar` is the end, the rest is empty and the loop
        // stops.
        text = QStringView(bar, text.end()).mid(1);
    }
    return parts;
}

std::optional<Entry> parseLine(const QString& line) {
    // The full-width separator is rewritten first, so that one search below finds either form.
    const QString plain = QString(line).replace(QStringLiteral("～～～"), QStringLiteral("~~~"));
    // Just the first separator splits the line. Without one, `cut` is the whole length and the
    // `mid` below starts past the end, which gives an empty blacklist.
    const qsizetype cut = plain.contains(separator) ? plain.indexOf(separator) : plain.size();
    QStringList head = splitParts(QStringView(plain).first(cut));
    if (head.isEmpty())
        return std::nullopt;
    // 北京 | 背景 ~~~ 图片 gives the target 北京, the alias 背景 and the veto word 图片. Since empty parts are
    // dropped, a line that begins with a bar has its first alias taken as the target.
    QString target = head.takeFirst();
    return Entry{std::move(target), std::move(head),
                 splitParts(QStringView(plain).mid(cut + separator.size()))};
}

std::vector<Entry> parseEntries(const QStringList& lines) {
    std::vector<Entry> entries;
    // Holds indices rather than pointers, because `entries` may move its elements as it grows.
    QHash<QString, std::size_t> positions;
    for (const QString& line : lines) {
        auto parsed = parseLine(line);
        if (!parsed || !isValidWord(parsed->target))
            continue;
        // Checked before the limit, so a line for a known target is still merged when the list is
        // full. New targets are then passed over.
        if (const auto known = positions.constFind(parsed->target); known != positions.cend()) {
            entries[*known].aliases += parsed->aliases;
            entries[*known].blacklist += parsed->blacklist;
        } else if (entries.size() < maximumTargets) {
            positions.insert(parsed->target, entries.size());
            entries.push_back(std::move(*parsed));
        }
    }
    // Runs once all lines are merged, so that the alias limit and the removal of duplicates cover
    // an entry's lines together.
    std::ranges::for_each(entries, finalizeEntry);
    return entries;
}

QStringList targets(const QStringList& lines) {
    QStringList result;
    for (const Entry& entry : parseEntries(lines))
        result.append(entry.target);
    return result;
}

int distinctTargetCount(const QStringList& lines) {
    // Counted apart from `parseEntries`, which stops taking new targets at the limit.
    QSet<QString> distinct;
    for (const QString& line : lines) {
        if (const auto parsed = parseLine(line); parsed && isValidWord(parsed->target))
            distinct.insert(parsed->target);
    }
    return static_cast<int>(distinct.size());
}

QStringList invalidParts(const QString& line) {
    const auto parsed = parseLine(line);
    if (!parsed) {
        // Without a target there are no parts to name, so the whole line is reported, as for ~~~
        // 图片. A blank line reports nothing.
        const QString whole = trimmedKeepingLineBreaks(line);
        return whole.isEmpty() ? QStringList() : QStringList{whole};
    }
    // Veto words are left out, since they may be of any script or length.
    QStringList parts = QStringList{parsed->target} + parsed->aliases;
    parts.removeIf(isValidWord);
    return parts;
}

} // namespace quillo::HotwordCorrector
