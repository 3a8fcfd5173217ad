/*
 * Logs each requested URL and completes the request through a timer with no delay. On a
 * ManualScheduler that takes advance(0s), as runPending alone fires no timers.
 */
#pragma once

#include "base/Scheduler.h"
#include "platform/Downloads.h"

#include <QUrl>

#include <vector>

namespace quillo::test {

/// Answers every request with `response`.
class FakeDownloads final : public Downloads {
public:
    explicit FakeDownloads(Scheduler& scheduler) : scheduler_(scheduler) {}

    Cancellable fetch(const QUrl& url, qsizetype,
                      std::function<void(Result<QByteArray>)> completion) override {
        requests.push_back(url);
        // The response is read when the timer fires, so a test may still change it after the
        // request.
        return scheduler_.after(0s, [this, completion = std::move(completion)] { completion(response); });
    }

    Result<QByteArray> response = failure(QString("offline"));
    std::vector<QUrl> requests;

private:
    Scheduler& scheduler_;
};

} // namespace quillo::test
