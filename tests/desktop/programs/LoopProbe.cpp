// Preloaded into a Qt program by the tests: a timer on its main thread, every 5 ms, notes in the file named
// by LOOP_PROBE_FILE each turn of the event loop that came late, and a sign of life every 250 ms. A line is
// the time in milliseconds since the epoch and the wait since the previous turn in microseconds.

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QTimer>

#include <memory>

namespace {

constexpr int interval = 5;            // ms
constexpr qint64 lateness = 10'000;    // µs
constexpr qint64 signOfLife = 250'000; // µs

void startProbe() {
    const QString path = qEnvironmentVariable("LOOP_PROBE_FILE");
    if (path.isEmpty())
        return;
    auto file = std::make_shared<QFile>(path);
    if (!file->open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
        return;
    auto* timer = new QTimer(QCoreApplication::instance());
    timer->setTimerType(Qt::PreciseTimer);
    timer->setInterval(interval);
    auto clock = std::make_shared<QElapsedTimer>();
    auto quiet = std::make_shared<qint64>(0);
    clock->start();
    QObject::connect(timer, &QTimer::timeout, timer, [file, clock, quiet] {
        const qint64 wait = clock->nsecsElapsed() / 1000;
        clock->restart();
        *quiet += wait;
        if (wait < lateness && *quiet < signOfLife)
            return;
        *quiet = 0;
        file->write(QByteArray::number(QDateTime::currentMSecsSinceEpoch()) + ' ' + QByteArray::number(wait) +
                    '\n');
    });
    timer->start();
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(startProbe)
