#pragma once

#include <QStringList>

namespace quillo::test {

/// Collects the log, from every thread, while it exists. One at a time.
class CapturedLog {
public:
    CapturedLog();
    CapturedLog(const CapturedLog&) = delete;
    CapturedLog& operator=(const CapturedLog&) = delete;
    ~CapturedLog();

    QStringList lines() const;

private:
    QtMessageHandler previous_;
};

} // namespace quillo::test
