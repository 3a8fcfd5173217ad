#pragma once

#include "platform/Downloads.h"

namespace quillo {

class Scheduler;

/// Qt's HTTP client. Between downloads it holds no connection and no thread.
class HttpDownloads final : public Downloads {
public:
    explicit HttpDownloads(Scheduler& scheduler) : scheduler_(scheduler) {}

    Cancellable fetch(const QUrl& url, qsizetype maximumSize,
                      std::function<void(Result<QByteArray>)> completion) override;

private:
    Scheduler& scheduler_;
};

} // namespace quillo
