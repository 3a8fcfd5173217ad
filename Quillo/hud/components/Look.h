#pragma once

#include "platform/Desktop.h"

namespace quillo {

/// Gives the application its style, font and icon, and a light or dark palette. To be called before the
/// first window. Open windows follow the appearance for as long as the result is kept.
Cancellable installLook(const Published<Appearance>& appearance);

/// Open windows follow at once.
void setAppearance(Appearance appearance);

} // namespace quillo
