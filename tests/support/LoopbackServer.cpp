/*
 * Serves the `files` map over HTTP. A request stays in the socket's buffer until the blank line
 * that ends its head has arrived; it is then noted in `requests`, answered once, and the
 * connection is closed.
 */
#include "support/LoopbackServer.h"

#include <QRegularExpression>
#include <QTcpSocket>

#include <stdexcept>

namespace quillo::test {
namespace {

// Lines in `moreLines` must bring their own \r\n, because the one that follows them is the blank
// line that ends the head.
QByteArray head(const QString& status, qsizetype length, const QString& moreLines = {}) {
    return QString("HTTP/1.1 %1\r\nContent-Length: %2\r\nConnection: close\r\n%3\r\n")
        .arg(status)
        .arg(length)
        .arg(moreLines)
        .toUtf8();
}

} // namespace

LoopbackServer::LoopbackServer() {
    if (!server_.listen(QHostAddress::LocalHost))
        throw std::runtime_error(server_.errorString().toStdString());
    QObject::connect(&server_, &QTcpServer::newConnection, &server_, [this] {
        QTcpSocket* socket = server_.nextPendingConnection();
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
            if (!socket->peek(socket->bytesAvailable()).contains("\r\n\r\n"))
                return;
            socket->write(respond(QString::fromUtf8(socket->readAll())));
            // Closes only after the bytes written above have gone out.
            socket->disconnectFromHost();
        });
    });
}

QString LoopbackServer::address(const QString& path) const {
    return QString("http://127.0.0.1:%1").arg(server_.serverPort()) + path;
}

QByteArray LoopbackServer::respond(const QString& request) {
    const QString path = request.section(' ', 1, 1);
    // With no such header the capture is empty and converts to 0, so a missing range and
    // `bytes=0-` are treated alike.
    const qsizetype start =
        QRegularExpression(R"(Range: bytes=(\d+)-)").match(request).captured(1).toLongLong();
    requests.append(start > 0 ? QString("%1 from %2").arg(path).arg(start) : path);
    if (!files.contains(path))
        return head("404 Not Found", 0);

    const QByteArray file = files[path];
    const qsizetype size = file.size();
    // The cut shortens the body but not the promised length: with 10 bytes and a cut of 4, the
    // client is told 10 and gets 4.
    if (start == 0 || !honoursRanges)
        return head("200 OK", size) + file.left(cutOffAfter.value_or(size));
    if (start >= size)
        return head("416 Range Not Satisfiable", 0, QString("Content-Range: bytes */%1\r\n").arg(size));
    // For 10 bytes from 4 on, this promises 6 as `bytes 4-9/10`. A cut counts from the start of
    // the range.
    return head("206 Partial Content", size - start,
                QString("Content-Range: bytes %1-%2/%3\r\n").arg(start).arg(size - 1).arg(size)) +
           file.mid(start, cutOffAfter.value_or(size));
}

} // namespace quillo::test
