/*
 * Reads the notes that the preloaded probe writes into a file, one line per turn with its end time
 * and its wait in microseconds. The gap is computed in the test from that file, so the program
 * itself is never asked.
 */
#include "desktop/EventLoopProbe.h"

#include "support/WaitUntil.h"

#include <QDateTime>
#include <QFile>

#include <algorithm>

namespace quillo::test {
namespace {

struct Turn {
    qint64 at = 0; ///< Milliseconds since the epoch.
    Duration wait;
};

std::vector<Turn> turns(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    std::vector<Turn> noted;
    for (const QByteArray& line : file.readAll().split('\n')) {
        const QList<QByteArray> fields = line.split(' ');
        // Skips the empty piece after the last newline.
        if (fields.size() == 2)
            noted.push_back({fields[0].toLongLong(), std::chrono::microseconds(fields[1].toLongLong())});
    }
    return noted;
}

} // namespace

ChildProcess::Environment EventLoopProbe::environment() const {
    return {{"LD_PRELOAD", QUILLO_LOOP_PROBE}, {"LOOP_PROBE_FILE", folder_.filePath("turns")}};
}

void EventLoopProbe::reset() {
    since_ = QDateTime::currentMSecsSinceEpoch();
}

std::optional<Duration> EventLoopProbe::longestGap() const {
    const qint64 asked = QDateTime::currentMSecsSinceEpoch();
    std::vector<Turn> noted;
    const bool isAlive = waitUntil([&] {
        noted = turns(folder_.filePath("turns"));
        // Only a turn noted after the call proves that a hang in progress has ended and that its
        // wait is in the file.
        return !noted.empty() && noted.back().at > asked;
    });
    if (!isAlive)
        return std::nullopt;
    Duration longest{};
    for (const Turn& turn : noted) {
        // A turn counts by when it ended, so a wait that began before the reset is included in
        // full.
        if (turn.at >= since_)
            longest = std::max(longest, turn.wait);
    }
    return longest;
}

} // namespace quillo::test
