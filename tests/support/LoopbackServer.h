#pragma once

#include <QMap>
#include <QStringList>
#include <QTcpServer>

#include <optional>

namespace quillo::test {

/// A web server on the loopback address, which answers while the test's event loop runs.
class LoopbackServer {
public:
    LoopbackServer();

    /// The address of a path that begins with a slash, or of the server itself.
    QString address(const QString& path = {}) const;

    /// By path. Anything else is not found.
    QMap<QString, QByteArray> files;

    /// Hangs up after this many bytes of a body, having promised all of it.
    std::optional<qsizetype> cutOffAfter;

    bool honoursRanges = true;

    /// The path of each request, followed by " from N" when it asked for a range.
    QStringList requests;

private:
    QByteArray respond(const QString& request);

    QTcpServer server_;
};

} // namespace quillo::test
