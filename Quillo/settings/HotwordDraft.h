#pragma once

#include <QStringList>

#include <optional>

// Between the text in the hotword editor and the lines that are stored, and what the editor says of them.

namespace quillo {

/// Ends with a line break, so that the caret stands on a new line.
QString draftFromHotwords(const QStringList& hotwords);

/// The draft's lines, trimmed, without the empty and the repeated ones.
QStringList hotwordsFromDraft(QStringView draft);

/// The first three parts that will not take effect, quoted and shortened.
QStringList invalidPartsPreview(const QStringList& hotwords);

struct HotwordSummary {
    QString count;
    std::optional<QString> invalidPartsWarning;
    std::optional<QString> limitWarning;
};

HotwordSummary summarize(const QStringList& hotwords);

} // namespace quillo
