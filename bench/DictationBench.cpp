/*
 * Times dictation as a user meets it, by driving the launched product with a simulated keyboard
 * and watching the overlay or a terminal. The benchmarks share one stopwatch that runs an action
 * and polls until its effect shows, and it reports the time itself, so each is registered with
 * manual time. Launching, waiting and clearing up between takes therefore stay out of the figures.
 */
#include "Floor.h"
#include "desktop/ProductDesktop.h"
#include "desktop/TestApplications.h"
#include "support/WaitUntil.h"

#include <QJsonArray>

#include <thread>

namespace quillo::bench {
namespace {

using test::Overlay;
using test::ProductDesktop;

/// Reports the time from the action until the condition holds, and keeps the longest.
void measure(benchmark::State& state, const std::function<void()>& action,
             const std::function<bool()>& isDone) {
    const auto start = std::chrono::steady_clock::now();
    const auto elapsed = [start] { return std::chrono::steady_clock::now() - start; };
    action();
    // The poll interval adds about a quarter of a millisecond at most times, little beside limits
    // of 50 ms and more. After 5 s the benchmark is marked as failed and no time is reported.
    while (!isDone()) {
        if (elapsed() > 5s)
            return state.SkipWithError("it did not happen");
        std::this_thread::sleep_for(250us);
    }
    const double seconds = toSeconds(elapsed());
    state.SetIterationTime(seconds);
    // The counter starts at 0, so the first iteration sets it and later ones can only raise it.
    state.counters["worst_ms"] = std::max<double>(state.counters["worst_ms"], 1000 * seconds);
}

/// Until the red dot is on the screen.
void measurePress(benchmark::State& state, ProductDesktop& desktop) {
    measure(
        state, [&] { desktop.keyboard.press(ProductDesktop::hotkey); },
        [&] { return desktop.overlay.display() == Overlay::Display::recording; });
    // Outside the timed part: the key must be up and the overlay hidden again, or the next press
    // would find the last one's dot.
    desktop.keyboard.release(ProductDesktop::hotkey);
    desktop.waitForOverlay(Overlay::Display::hidden);
}

void PressToOverlay(benchmark::State& state) {
    ProductDesktop desktop;
    desktop.launchReady();
    for ([[maybe_unused]] auto iteration : state) {
        test::letTimePass(400ms); // Any sooner it would be a double tap.
        measurePress(state, desktop);
    }
    setFloor(state, "at most 50 ms");
}
BENCHMARK(PressToOverlay)->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);

// Launches anew in each iteration, so that every sample is a first press. The setup is written
// beforehand.
void FirstPressToOverlay(benchmark::State& state) {
    ProductDesktop desktop;
    desktop.writeDefaults(ProductDesktop::finishedSetup());
    for ([[maybe_unused]] auto iteration : state) {
        // Asking whether it is ready would take a press.
        desktop.launch();
        // A fixed wait stands in for the readiness check.
        test::letTimePass(3s);
        measurePress(state, desktop);
    }
    setFloor(state, "at most 50 ms");
}
BENCHMARK(FirstPressToOverlay)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

/// With hotwords and the common-word correction, and from the first take after the launch.
void ReleaseToFirstByteInTerminal(benchmark::State& state) {
    ProductDesktop desktop;
    const test::Terminal terminal(desktop.display);
    desktop.launchReady({{"hotwords", QJsonArray{"张三"}}, {"commonWordCorrection", true}});
    QString expected;
    // The terminal keeps the text of earlier takes, so the expected text grows with each one. The
    // clock stops at the first change, and only then, untimed, is the whole text awaited. What is
    // said differs from the hotword in one character, so a match also shows that it was corrected.
    for ([[maybe_unused]] auto iteration : state) {
        desktop.hold();
        desktop.say("章三来了");
        measure(
            state, [&] { desktop.keyboard.release(ProductDesktop::hotkey); },
            [&] { return terminal.text() != expected; });
        expected += "张三来了";
        if (!test::waitUntil([&] { return terminal.text() == expected; }, 5s))
            state.SkipWithError("another text arrived");
    }
    setFloor(state, "at most 250 ms, of which 200 ms are the speech tail");
}
BENCHMARK(ReleaseToFirstByteInTerminal)->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace quillo::bench
