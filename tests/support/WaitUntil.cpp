/*
 * Polls a condition about every 10 ms and runs a local event loop in between, so that timers,
 * sockets and queued calls are served meanwhile.
 */
#include "support/WaitUntil.h"

#include <QEventLoop>
#include <QTimer>

namespace quillo::test {

bool waitUntil(const std::function<bool()>& condition, Duration limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        letTimePass(10ms);
    }
    return true;
}

void letTimePass(Duration duration) {
    QEventLoop loop;
    // Rounded up, so that 0.5 ms waits for 1 ms and not 0.
    QTimer::singleShot(std::chrono::ceil<std::chrono::milliseconds>(duration), Qt::PreciseTimer, &loop,
                       &QEventLoop::quit);
    loop.exec();
}

} // namespace quillo::test
