/*
 * Swaps in a message handler that appends each line to one list for the whole process, under a
 * mutex because Qt calls the handler on whichever thread logs.
 */
#include "support/CapturedLog.h"

#include <mutex>

namespace quillo::test {
namespace {

std::mutex mutex;
QStringList captured;

void capture(QtMsgType, const QMessageLogContext&, const QString& line) {
    const std::scoped_lock lock(mutex);
    captured.append(line);
}

} // namespace

CapturedLog::CapturedLog() : previous_(qInstallMessageHandler(capture)) {}

CapturedLog::~CapturedLog() {
    // Restored before the clearing, so that later lines are not left for the next capture.
    qInstallMessageHandler(previous_);
    const std::scoped_lock lock(mutex);
    captured.clear();
}

QStringList CapturedLog::lines() const {
    const std::scoped_lock lock(mutex);
    return captured;
}

} // namespace quillo::test
