// What the main thread does with 30 s of audio during a long dictation.

#include "Floor.h"

#include "fakes/FakePlatform.h"
#include "speech/LongDictation.h"
#include "speech/SpeechEnergy.h"
#include "support/ToneSpeech.h"

namespace quillo::bench {
namespace {

// Both searches are parts of what SegmenterFeed times, so they share its limit instead of having
// their own.
constexpr const char* partOfFeed = "within the 2 ms of a feed";

/// Without a pause, which makes a feed do the most: both searches, and the longest segment to check and copy.
Samples thirtySeconds() {
    // Four characters 17 times are 68 tones, which the resize then brings to exactly 30 s.
    Samples samples = test::toneSpeech(QString("你好世界").repeated(17));
    samples.resize(30 * speechSampleRate);
    return samples;
}

void SegmenterHasSpeech(benchmark::State& state) {
    const Samples samples = thirtySeconds();
    for ([[maybe_unused]] auto _ : state)
        benchmark::DoNotOptimize(hasSpeech(samples));
    setFloor(state, partOfFeed);
}
BENCHMARK(SegmenterHasSpeech)->Unit(benchmark::kMillisecond);

void SegmenterCutSearch(benchmark::State& state) {
    const Samples samples = thirtySeconds();
    for ([[maybe_unused]] auto _ : state) {
        // The two ranges differ: this one covers the last 14 s of the 30 s, the one below only the
        // last 4 s.
        benchmark::DoNotOptimize(LongDictation::findQuietCut(samples, 16 * speechSampleRate, samples.size()));
        benchmark::DoNotOptimize(
            LongDictation::findQuietestWindow(samples, 26 * speechSampleRate, samples.size()));
    }
    setFloor(state, partOfFeed);
}
BENCHMARK(SegmenterCutSearch)->Unit(benchmark::kMillisecond);

void SegmenterFeed(benchmark::State& state) {
    const Samples samples = thirtySeconds();
    // Its scheduler runs a job only when told to. The recognition that a feed asks for therefore
    // stays pending and is not timed.
    test::FakePlatform fake;
    SpeechEngine engine(fake.scheduler, fake.bundle, fake.memoryFiles);
    LongDictation dictation(engine);
    for ([[maybe_unused]] auto _ : state) {
        dictation.feed(samples);
        state.PauseTiming();
        // Exactly one job shows that the feed did cut a segment. A feed that merely stored the
        // audio would look fast.
        if (engine.pendingJobs() != 1)
            state.SkipWithError("no segment was sent to the engine");
        // An empty dictation and a drained queue give the next round the same start, without which
        // the count of one job would not hold.
        dictation.reset();
        fake.scheduler.runPending();
        state.ResumeTiming();
    }
    setFloor(state, "at most 2 ms");
}
BENCHMARK(SegmenterFeed)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace quillo::bench
