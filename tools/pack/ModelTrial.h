#pragma once

#include "base/Result.h"

// Each loads a model and uses it once, in a child process: the library ends the process on some models.

namespace quillo {

Result<void> tryRecognizer(const QString& modelPath, const QString& tokensPath);
Result<void> tryPunctuation(const QString& modelPath);

} // namespace quillo
