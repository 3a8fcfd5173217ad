#pragma once

#include <array>

namespace quillo {

using PackKeyPart = std::array<unsigned char, 32>;

/// The program holds the pack key only as these two, which the build writes (cmake/PackKey.cmake).
extern const PackKeyPart packKeyMask;
extern const PackKeyPart maskedPackKey;

} // namespace quillo
