#include "linux/desktop/HttpDownloads.h"

#include "base/Scheduler.h"
#include "base/Translate.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>

namespace quillo {
namespace {

/// For the whole download, so that a server cannot keep it alive byte by byte.
constexpr auto timeLimit = 30s;

constexpr int httpOK = 200;

class Download {
public:
    using Completion = std::function<void(Result<QByteArray>)>;

    Download(Scheduler& scheduler, const QUrl& url, qsizetype maximumSize, Completion completion)
        : scheduler_(scheduler), maximumSize_(maximumSize), completion_(std::move(completion)) {
        QNetworkRequest request(url);
        // Otherwise Qt would unpack a compressed answer, whatever its size.
        request.setRawHeader("Accept-Encoding", "identity");
        reply_ = network_->get(request);
        reply_->setReadBufferSize(maximumSize + 1);
        QObject::connect(reply_, &QNetworkReply::readyRead, reply_, [this] {
            if (isTooLong())
                finish(outcome());
        });
        QObject::connect(reply_, &QNetworkReply::finished, reply_, [this] { finish(outcome()); });
        pending_ = scheduler.after(timeLimit, [this] { finish(failure(tr("服务器没有及时响应。"))); });
    }

private:
    bool isTooLong() const { return reply_->bytesAvailable() > maximumSize_; }

    Result<QByteArray> outcome() {
        const QVariant status = reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        if (status.isValid() && status.toInt() != httpOK)
            return failure(tr("服务器返回了错误（HTTP %1）。").arg(status.toInt()));
        if (isTooLong())
            return failure(tr("服务器返回的内容过大。"));
        if (reply_->error() != QNetworkReply::NoError)
            return failure(tr("无法从服务器下载（%1）。").arg(reply_->errorString()));
        return reply_->readAll();
    }

    /// The reply cannot be destroyed inside its own signal, so the rest waits for the next turn.
    void finish(Result<QByteArray> result) {
        QObject::disconnect(reply_, nullptr, reply_, nullptr);
        pending_ = scheduler_.after(0s, [this, result = std::move(result)] {
            network_.reset();
            // The completion may destroy this download.
            std::exchange(completion_, nullptr)(result);
        });
    }

    Scheduler& scheduler_;
    const qsizetype maximumSize_;
    Completion completion_;
    std::unique_ptr<QNetworkAccessManager> network_ = std::make_unique<QNetworkAccessManager>();
    QNetworkReply* reply_ = nullptr; ///< Owned by `network_`.
    Cancellable pending_;
};

} // namespace

Cancellable HttpDownloads::fetch(const QUrl& url, qsizetype maximumSize,
                                 std::function<void(Result<QByteArray>)> completion) {
    auto download = std::make_shared<Download>(scheduler_, url, maximumSize, std::move(completion));
    return Cancellable([download = std::move(download)]() mutable { download.reset(); });
}

} // namespace quillo
