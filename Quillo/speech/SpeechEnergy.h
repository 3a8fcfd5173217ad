#pragma once

#include "base/Samples.h"

// Whether audio holds speech, judged from its energy alone. Pure functions; any thread.
// A level is the standard deviation of the samples, so a constant offset is silence.

namespace quillo {

/// Levels are measured over frames of 20 ms.
inline constexpr std::size_t frameLength = 320;

/// The level of each whole frame, in order.
std::vector<float> frameLevels(SampleSpan samples);

/// The tenth percentile; 0 without levels.
float noiseFloor(std::vector<float> levels);

/// Whether a frame of this level stands out from a buffer with this noise floor.
bool isLoud(float level, float floor);

/// The level of the loudest 30 ms; -120 for silence and for anything shorter.
float peakLevelDBFS(SampleSpan samples);

/// At least 120 ms of loud frames.
bool hasSpeech(SampleSpan samples);

/// Whether any frame of the last seconds is loud against the whole buffer. False when the buffer is shorter.
bool tailHasSpeech(SampleSpan samples, double seconds, double sampleRate = speechSampleRate);

} // namespace quillo
