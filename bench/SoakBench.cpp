// A day's worth of dictations through the real executable: nothing lost, nothing doubled, nothing piling up.

#include "Floor.h"
#include "Resident.h"
#include "desktop/ProductDesktop.h"
#include "desktop/TestApplications.h"
#include "support/WaitUntil.h"

#include <QDir>

#include <random>

namespace quillo::bench {
namespace {

using test::Overlay;
using test::PhysicalKey;

constexpr int takeCount = 200;

/// By then every gesture has been used and whatever is made on first use exists.
constexpr int settlingTakes = 20;

/// Two words that no other take has, and that the pipeline leaves alone.
QString wordsOf(int take) {
    const QString words = "你好世今天气不章张三来了我们换";
    return QString(words[take / words.size()]) + words[take % words.size()];
}

struct User : test::ProductDesktop {
    void dictateSomehow(const QString& words) {
        switch (random() % 3) {
        case 0: dictate(words); break;
        case 1:
            goHandsFree();
            say(words);
            keyboard.tap(hotkey);
            break;
        default:
            dictate(words.first(1));
            keyboard.press(hotkey);
            say(words.last(1));
            keyboard.release(hotkey);
        }
    }

    /// Half of the time, one of the gestures that deliver nothing.
    void hesitate() {
        switch (random() % 6) {
        case 0:
            keyboard.tap(hotkey);
            test::letTimePass(400ms); // Any sooner the next press would make it a double tap.
            break;
        case 1:
            hold();
            say("错");
            keyboard.tap(PhysicalKey::c);
            keyboard.release(hotkey);
            expected += "\003";
            break;
        case 2:
            goHandsFree();
            say("错");
            keyboard.tap(PhysicalKey::escape);
            expected += "\033";
            break;
        default: return;
        }
        waitForOverlay(Overlay::Display::hidden);
    }

    void report(benchmark::State& state, const std::string& moment) const {
        // Qt draws large pictures on pooled threads, which end after 30 s without work.
        test::letTimePass(35s);
        const auto count = [this](const char* folder) {
            const QDir entries(QString("/proc/%1/%2").arg(quillo->pid()).arg(folder));
            return static_cast<double>(
                entries.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot).size());
        };
        state.counters["MB_" + moment] = residentMegabytes(quillo->pid());
        state.counters["threads_" + moment] = count("task");
        state.counters["descriptors_" + moment] = count("fd");
    }

    const test::Terminal terminal{display};
    QString expected;
    std::mt19937 random{1};
};

void Soak(benchmark::State& state) {
    User user;
    user.launchReady();
    int take = 0;
    for ([[maybe_unused]] auto iteration : state) {
        user.hesitate();
        user.dictateSomehow(wordsOf(take));
        user.expected += wordsOf(take);
        if (!test::waitUntil([&] { return user.terminal.text() == user.expected; })) {
            const QString ending = user.terminal.text().right(8);
            return state.SkipWithError(qUtf8Printable(QString("take %1 ended in ").arg(take) + ending));
        }
        if (++take == settlingTakes)
            user.report(state, "early");
    }
    user.report(state, "end");
    setFloor(state, "every text once; memory, threads and descriptors level");
}
BENCHMARK(Soak)->Iterations(takeCount)->UseRealTime()->Unit(benchmark::kSecond);

} // namespace
} // namespace quillo::bench
