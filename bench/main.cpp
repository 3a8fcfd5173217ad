/*
 * Runs the registered benchmarks inside an isolated application, after refusing a command line
 * with arguments that nothing recognizes.
 */
#include "support/IsolatedApplication.h"

#include <benchmark/benchmark.h>

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    const quillo::test::IsolatedApplication application;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
