#pragma once

#include "base/Cancellable.h"
#include "base/Result.h"

#include <QByteArray>

#include <functional>

class QUrl;

namespace quillo {

/// The only way to the network, used for the update feed alone. Main thread.
class Downloads {
public:
    virtual ~Downloads() = default;

    /// Fetches a small document. A longer one is a failure and is not read to its end. The completion runs
    /// once, on a later turn, unless the result is cancelled first; its error is fit to show to the user.
    virtual Cancellable fetch(const QUrl& url, qsizetype maximumSize,
                              std::function<void(Result<QByteArray>)> completion) = 0;
};

} // namespace quillo
