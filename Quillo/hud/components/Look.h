#pragma once

namespace quillo {

enum class Appearance { light, dark };

/// Gives the application its style, font and icon, and a palette as light or dark as the toolkit found the
/// desktop's. Call it once, before the first window.
void installLook();

/// Open windows follow at once.
void setAppearance(Appearance appearance);

} // namespace quillo
