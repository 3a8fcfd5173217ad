#include "Floor.h"
#include "desktop/ProductDesktop.h"
#include "support/WaitUntil.h"

#include <QDir>

#include <ctime>
#include <fstream>

namespace quillo::bench {
namespace {

/// Long enough to take in the slowest timer, the hotkey's health check.
constexpr auto watchLength = 125s;

/// The checks that follow another application's launch are over by then.
constexpr auto settlingTime = 12s;

/// A thread that goes to sleep of its own accord must have been woken before.
long wakeUps(int pid) {
    const QDir threads(QString("/proc/%1/task").arg(pid));
    long total = 0;
    for (const QString& thread : threads.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        std::ifstream status(threads.filePath(thread + "/status").toStdString());
        for (std::string word; status >> word;) {
            if (long count = 0; word == "voluntary_ctxt_switches:" && status >> count)
                total += count;
        }
    }
    return total;
}

Duration processorTime(int pid) {
    clockid_t clock{};
    timespec used{};
    if (clock_getcpuclockid(pid, &clock) != 0 || clock_gettime(clock, &used) != 0)
        throw std::runtime_error("Quillo's processor time cannot be read");
    return used.tv_sec * 1s + used.tv_nsec * 1ns;
}

/// With the model loaded and the icon in a tray, after a first take.
void IdleWakeUps(benchmark::State& state) {
    test::ProductDesktop desktop;
    const test::ChildProcess tray("trayer", {});
    desktop.launchReady();
    desktop.dictate("你好");
    test::letTimePass(settlingTime);

    const int pid = desktop.quillo->pid();
    for ([[maybe_unused]] auto iteration : state) {
        const long wakeUpsBefore = wakeUps(pid);
        const Duration timeBefore = processorTime(pid);
        test::letTimePass(watchLength);
        state.counters["wakeups_per_s"] = (wakeUps(pid) - wakeUpsBefore) / toSeconds(watchLength);
        state.counters["cpu_percent"] =
            100 * toSeconds(processorTime(pid) - timeBefore) / toSeconds(watchLength);
    }
    setFloor(state, "at most 1 wake-up a second, no measurable processor time");
}
BENCHMARK(IdleWakeUps)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

} // namespace
} // namespace quillo::bench
