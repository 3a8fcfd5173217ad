/*
 * Turns the stored hotwords into editable text and back, and words what the editor reports about
 * them. The way back is lossy: blank lines, repeats and outer spaces go, so drafts that differ
 * only in those give the same list. The summary leaves the verdict on each line to
 * `HotwordCorrector`.
 */
#include "settings/HotwordDraft.h"

#include "base/Translate.h"
#include "base/Unicode.h"
#include "speech/text/HotwordCorrector.h"

namespace quillo {

namespace {

constexpr int previewedParts = 3;
constexpr std::size_t previewedCharacters = 12;

// U+2028 and U+2029 matter because a text document's raw text separates lines and paragraphs with
// them, not with a line feed.
bool isLineBreak(QChar unit) {
    const char16_t code = unit.unicode();
    return (code >= 0x0A && code <= 0x0D) || code == 0x85 || code == 0x2028 || code == 0x2029;
}

QString quoted(const QString& part) {
    const auto all = characters(part);
    if (all.size() <= previewedCharacters)
        return "「" + part + "」";
    // Cuts where the thirteenth character begins. The offset is in UTF-16 units, because one
    // character may take several.
    return "「" + part.left(all[previewedCharacters].begin() - all.front().begin()) + "…」";
}

} // namespace

QString draftFromHotwords(const QStringList& hotwords) {
    return hotwords.isEmpty() ? QString() : hotwords.join(u'\n') + u'\n';
}

QStringList hotwordsFromDraft(QStringView draft) {
    QStringList lines;
    while (!draft.isEmpty()) {
        const qsizetype length = std::ranges::find_if(draft, isLineBreak) - draft.begin();
        if (QString line = trimmedKeepingLineBreaks(draft.first(length)); !line.isEmpty())
            lines.append(std::move(line));
        // Skips the break too. After a last line without one this points past the end, which gives
        // an empty view and ends the loop.
        draft = draft.mid(length + 1);
    }
    lines.removeDuplicates();
    return lines;
}

QStringList invalidPartsPreview(const QStringList& hotwords) {
    QStringList preview;
    for (const QString& line : hotwords) {
        for (const QString& part : HotwordCorrector::invalidParts(line)) {
            preview.append(quoted(part));
            if (preview.size() == previewedParts)
                return preview;
        }
    }
    return preview;
}

HotwordSummary summarize(const QStringList& hotwords) {
    using HotwordCorrector::maximumTargets;
    const int written = HotwordCorrector::distinctTargetCount(hotwords);
    HotwordSummary summary{QString::number(std::min(written, maximumTargets)) + tr(" 个生效")};
    if (const QStringList preview = invalidPartsPreview(hotwords); !preview.isEmpty()) {
        summary.invalidPartsWarning =
            tr("不会生效：") + preview.join("、") +
            tr("。热词和别名只认两个字以上的纯中文；英文和带标点的写法请用下面的替换词。");
    }
    if (written > maximumTargets)
        summary.limitWarning = tr("热词最多生效前 %1 个，后面的不会参与纠错。").arg(maximumTargets);
    return summary;
}

} // namespace quillo
