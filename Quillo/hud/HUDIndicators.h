#pragma once

#include "hud/Figure.h"

#include <span>

namespace quillo {

Figure recordingDot();

/// The level meter: the newest level in the middle, older ones further out on both sides.
Figure mirroredWave(std::span<const double> levels);

/// The still wave that stands for recognition.
Figure scanningWave(int count);

} // namespace quillo
