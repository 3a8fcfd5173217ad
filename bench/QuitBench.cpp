#include "Floor.h"
#include "desktop/ProductDesktop.h"
#include "desktop/TestApplications.h"
#include "support/WaitUntil.h"

#include <algorithm>
#include <csignal>
#include <stdexcept>
#include <thread>

namespace quillo::bench {
namespace {

using test::ProductDesktop;

Duration median(std::vector<Duration> durations) {
    std::ranges::sort(durations);
    return durations[durations.size() / 2];
}

double toMilliseconds(Duration duration) {
    return 1000 * toSeconds(duration);
}

/// What the user waits for: from SIGTERM until the process has gone. None unless it ends well.
std::optional<Duration> quit(ProductDesktop& desktop) {
    const auto start = std::chrono::steady_clock::now();
    desktop.quillo->sendSignal(SIGTERM);
    while (desktop.quillo->isRunning() && std::chrono::steady_clock::now() - start < 10s)
        std::this_thread::sleep_for(250us);
    const Duration elapsed = std::chrono::steady_clock::now() - start;
    if (desktop.quillo->waitForExit(0s) != 0)
        return std::nullopt;
    return elapsed;
}

/// Starts Quillo afresh. A take heard with the field in front and let go with the terminal in front leaves
/// its text on the clipboard.
void launchAndCopy(ProductDesktop& desktop, const test::QtField& field, const test::Terminal& terminal) {
    desktop.launchReady();
    field.focus();
    desktop.dictateThenSwitchTo(terminal, "你好");
    if (!test::waitUntil([] { return test::clipboardText() == "你好"; }))
        throw std::runtime_error("the take was not copied");
}

/// Quits with Quillo's text on the clipboard, against the same quit once another program has taken the
/// clipboard, so that Quillo has nothing to hand over. The argument is whether a clipboard manager runs.
void QuitWithTheClipboard(benchmark::State& state) {
    ProductDesktop desktop;
    const test::Terminal terminal(desktop.display);
    const test::QtField field(desktop.display);
    std::optional<test::ClipboardManager> manager;
    if (state.range(0) != 0)
        manager.emplace();
    std::vector<Duration> owning;
    std::vector<Duration> owningNothing;
    for ([[maybe_unused]] auto iteration : state) {
        launchAndCopy(desktop, field, terminal);
        const auto withText = quit(desktop);
        if (!withText)
            return state.SkipWithError("Quillo did not end well");
        // Else what was timed was not a handover, or not one that worked.
        if (test::clipboardText() != (manager ? "你好" : ""))
            return state.SkipWithError("the clipboard is not what the quit should leave");

        launchAndCopy(desktop, field, terminal);
        test::ChildProcess other("xclip", {"-selection", "clipboard", "-in", "-quiet"});
        other.finishInput("别的");
        if (!test::waitUntil([] { return test::clipboardText() == "别的"; }))
            return state.SkipWithError("xclip did not take the clipboard");
        const auto withoutText = quit(desktop);
        if (!withoutText)
            return state.SkipWithError("Quillo did not end well");
        state.SetIterationTime(toSeconds(*withText));
        owning.push_back(*withText);
        owningNothing.push_back(*withoutText);
    }
    // Medians, as a quit varies by several milliseconds either way.
    state.counters["owning_nothing_ms"] = toMilliseconds(median(owningNothing));
    state.counters["added_ms"] = toMilliseconds(median(owning) - median(owningNothing));
    // The manager's floor is the handover's own patience.
    setFloor(state, manager ? "adds at most 3 s" : "adds at most 100 ms");
}
BENCHMARK(QuitWithTheClipboard)
    ->ArgName("manager")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(10)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace quillo::bench
