#pragma once

#include <benchmark/benchmark.h>

#include <string>

namespace quillo::bench {

/// Prints what the figure is held to beside it: `setFloor(state, "at most 2 ms")`.
inline void setFloor(benchmark::State& state, const std::string& floor) {
    state.SetLabel("floor: " + floor);
}

} // namespace quillo::bench
