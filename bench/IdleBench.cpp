#include "Floor.h"
#include "desktop/ProductDesktop.h"
#include "support/WaitUntil.h"

#include <QDir>
#include <QHash>

#include <ctime>
#include <fstream>
#include <numeric>

namespace quillo::bench {
namespace {

/// Long enough to take in the slowest timer, the hotkey's health check.
constexpr auto watchLength = 125s;

/// The checks that follow another application's launch are over by then.
constexpr auto settlingTime = 12s;

/// Counts how often a process's threads have gone to sleep, which each does once for every wake-up.
class WakeUpCounter {
public:
    explicit WakeUpCounter(int pid) : threads_(QString("/proc/%1/task").arg(pid)) {}

    /// A thread that has ended keeps the count it was last seen with, so call this often.
    long total() {
        for (const QString& thread : QDir(threads_).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            std::ifstream status((threads_ + '/' + thread + "/status").toStdString());
            for (std::string word; status >> word;) {
                if (word == "voluntary_ctxt_switches:")
                    status >> counts_[thread];
            }
        }
        return std::accumulate(counts_.cbegin(), counts_.cend(), 0L);
    }

private:
    const QString threads_;
    QHash<QString, long> counts_;
};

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
        WakeUpCounter wakeUps(pid);
        const long wakeUpsBefore = wakeUps.total();
        const Duration timeBefore = processorTime(pid);
        for (auto watched = 0s; watched < watchLength; watched += 1s) {
            test::letTimePass(1s);
            wakeUps.total();
        }
        state.counters["wakeups_per_s"] = (wakeUps.total() - wakeUpsBefore) / toSeconds(watchLength);
        state.counters["cpu_percent"] =
            100 * toSeconds(processorTime(pid) - timeBefore) / toSeconds(watchLength);
    }
    setFloor(state, "at most 1 wake-up a second, no measurable processor time");
}
BENCHMARK(IdleWakeUps)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

} // namespace
} // namespace quillo::bench
