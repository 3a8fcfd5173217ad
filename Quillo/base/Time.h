#pragma once

#include <chrono>

namespace quillo {

using namespace std::chrono_literals;

using Duration = std::chrono::steady_clock::duration;

/// A moment on the scheduler's monotonic clock. `TimePoint{}` is the distant past.
using TimePoint = std::chrono::steady_clock::time_point;

constexpr double toSeconds(Duration duration) {
    return std::chrono::duration<double>(duration).count();
}

} // namespace quillo
