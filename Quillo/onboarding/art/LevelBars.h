#pragma once

#include "base/Published.h"
#include "onboarding/views/Motion.h"

namespace quillo {

/// A card with a row of `count` bars that follows the level, from 0 to 1. The level must outlive it.
QWidget* levelBars(const Published<float>& level, int count, Motion motion);

} // namespace quillo
