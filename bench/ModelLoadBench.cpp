// Loading a tone model that is padded with weights to the 228 MiB of the users' model.

#include "Floor.h"

#include "base/EventLoopScheduler.h"
#include "linux/system/MemfdFiles.h"
#include "speech/SpeechEngine.h"
#include "speech/packs/ModelVault.h"
#include "speech/sherpa/Recognizer.h"
#include "support/ProjectPaths.h"

#include <QEventLoop>

#include <stdexcept>

namespace quillo::bench {
namespace {

Bundle paddedBundle() {
    return {.resourcesPath = test::buildPath("bench/padded/resources")};
}

/// The library alone, on the plain file.
Recognizer loadBare() {
    return Recognizer::create(test::buildPath("bench/padded/recognizer.onnx"),
                              test::buildPath("bench/padded/tokens.txt"), RecognitionLanguage::zh)
        .value();
}

/// The engine on its real queue. A load opens both packs, creates both models and warms them up.
struct RealEngine {
    void load(RecognitionLanguage language) {
        QEventLoop loop;
        engine.load(language, [&](const auto& result) { loop.exit(result ? 0 : 1); });
        if (loop.exec() != 0)
            throw std::runtime_error(engine.status().message.toStdString());
    }

    EventLoopScheduler scheduler;
    Bundle bundle = paddedBundle();
    MemfdFiles memoryFiles;
    SpeechEngine engine{scheduler, bundle, memoryFiles};
};

/// Starts from as little memory as a new process would have.
template <typename Work>
double secondsFor(Work work) {
    MemfdFiles().returnFreedMemory();
    const auto start = std::chrono::steady_clock::now();
    work();
    return toSeconds(std::chrono::steady_clock::now() - start);
}

void ModelPackOpen(benchmark::State& state) {
    const Bundle bundle = paddedBundle();
    MemfdFiles memoryFiles;
    for ([[maybe_unused]] auto _ : state)
        benchmark::DoNotOptimize(ModelVault::open(ModelVault::Pack::recognizer, bundle, memoryFiles).value());
    setFloor(state, "with the wipe, less than the bare library's load");
}
BENCHMARK(ModelPackOpen)->Unit(benchmark::kMillisecond)->Iterations(5);

void ModelLoad(benchmark::State& state) {
    double bareSeconds = 0;
    double engineSeconds = 0;
    for ([[maybe_unused]] auto _ : state) {
        std::optional<Recognizer> bare;
        bareSeconds += secondsFor([&] { bare = loadBare(); });
        bare.reset();

        RealEngine real;
        const double seconds = secondsFor([&] { real.load(RecognitionLanguage::zh); });
        state.SetIterationTime(seconds);
        engineSeconds += seconds;
    }
    state.counters["bare_ms"] = 1000 * bareSeconds / static_cast<double>(state.iterations());
    state.counters["times_bare"] = engineSeconds / bareSeconds;
    setFloor(state, "at most 2 times the bare library on the plain file");
}
BENCHMARK(ModelLoad)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

} // namespace
} // namespace quillo::bench
