#pragma once

#include <QString>

#include <optional>

namespace quillo::ChineseFormatter {

/// Turns a command spoken after the last word, such as 句号 or 换行, into its mark.
QString applySpokenPunctuation(const QString& text);

/// Drops the final full stop of a short sentence, or of any sentence that goes to a chat application.
/// `bundle` identifies the application that receives the text.
QString trimTrailingPeriod(const QString& text, const std::optional<QString>& bundle);

} // namespace quillo::ChineseFormatter
