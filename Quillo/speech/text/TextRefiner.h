#pragma once

#include "speech/store/WordReplacement.h"

namespace quillo::TextRefiner {

/// Deletes hesitation sounds such as 嗯 and "um", and the commas that they leave behind.
QString removeFillers(const QString& text);

/// Applies the user's rules as plain text, whatever the letter case. The longest goes first, and each works
/// on the result of the one before. None matches inside a longer run of ASCII letters and digits.
QString applyReplacements(const WordReplacements& rules, const QString& text);

} // namespace quillo::TextRefiner
