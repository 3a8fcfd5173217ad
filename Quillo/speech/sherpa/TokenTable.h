#pragma once

#include "base/Bytes.h"
#include "base/Result.h"

#include <optional>

// sherpa-onnx ends the process on a malformed token table, and notices a short one only in the middle of a
// dictation. So a table is checked against its model before the library sees it.

namespace quillo {

/// How many tokens a model can put out, from its metadata. None when the bytes are no ONNX model that says
/// so.
std::optional<int> vocabularySize(ByteSpan model);

/// Every line must be `symbol id`, or the id alone for the space, and every id below the size must be there.
Result<void> checkTokenTable(ByteSpan table, int vocabularySize);

} // namespace quillo
