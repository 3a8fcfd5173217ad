/*
 * Measures how long a started recorder takes until its first sample can be read back. Each round
 * waits a little, starts the recorder, polls it, stops it and reports the wait as manual time, so
 * neither the pause nor the stop counts. The slowest round goes out as a counter, since a single
 * late start already loses speech.
 */
#include "Floor.h"
#include "base/EventLoopScheduler.h"
#include "desktop/TestSoundServer.h"
#include "dictation/audio/AudioRecorder.h"
#include "fakes/FakeMachine.h"
#include "linux/pulse/PulseAudioSystem.h"
#include "support/WaitUntil.h"

#include <thread>

namespace quillo::bench {
namespace {

// The order matters: each member is built from those above it and destroyed before them.
struct Microphone {
    test::TestSoundServer server;
    EventLoopScheduler scheduler;
    PulseAudioSystem audio{scheduler};
    test::FakeMachine machine;
    AudioRecorder recorder{scheduler, audio, machine};
};

/// What is said before the first samples arrive is lost.
void RecorderFirstSamples(benchmark::State& state) {
    Microphone microphone;
    AudioRecorder& recorder = microphone.recorder;
    Duration longest{};
    for ([[maybe_unused]] auto _ : state) {
        test::letTimePass(100ms);
        const TimePoint begin = microphone.scheduler.now();
        const auto elapsed = [&] { return microphone.scheduler.now() - begin; };
        const bool hasStarted = recorder.start().has_value();
        // A failed start skips the polling. Otherwise the first sample or the 5 s limit ends it,
        // and the sleep of 200 µs bounds how exact the result is.
        while (hasStarted && recorder.lastSamples(1).empty() && elapsed() < 5s)
            std::this_thread::sleep_for(200us);
        const Duration wait = elapsed();
        if (recorder.stop().empty()) {
            state.SkipWithError("the microphone delivered nothing");
            break;
        }
        state.SetIterationTime(toSeconds(wait));
        longest = std::max(longest, wait);
    }
    state.counters["longest_ms"] = 1000 * toSeconds(longest);
    setFloor(state, "at most 60 ms");
}
BENCHMARK(RecorderFirstSamples)->UseManualTime()->Iterations(40)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace quillo::bench
