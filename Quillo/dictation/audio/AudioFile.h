#pragma once

#include "base/Result.h"
#include "base/Samples.h"

namespace quillo {

/// Reads a whole audio file of any rate and mixes its channels into one. Any thread.
Result<Samples> loadSamples(const QString& path);

} // namespace quillo
