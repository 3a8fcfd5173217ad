#pragma once

#include <span>
#include <vector>

namespace quillo {

/// All audio above the microphone is mono, at this rate, nominally in [-1, 1].
inline constexpr int speechSampleRate = 16000;

using Samples = std::vector<float>;
using SampleSpan = std::span<const float>;

} // namespace quillo
