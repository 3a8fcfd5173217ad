#pragma once

#include <cstdint>

namespace quillo {

using ProcessID = std::int32_t;

} // namespace quillo
