#pragma once

#include "base/Time.h"

#include <functional>

namespace quillo::test {

/// For tests against real processes: runs the event loop until the condition holds, and says whether it came
/// to. The limit only keeps a failure from hanging, so it is generous.
[[nodiscard]] bool waitUntil(const std::function<bool()>& condition, Duration limit = 30s);

/// Runs the event loop for that long, where real time itself is the input: a key held, a tone played.
void letTimePass(Duration duration);

} // namespace quillo::test
