/*
 * Decides at launch whether this process becomes the running instance or passes its arguments to
 * the one that is. A file lock settles who is first, and a local socket beside it carries the
 * arguments. claim tries both in turn until one works or the time is up; the winner listens and
 * sends handedOver for later launches. A successor, marked by an environment variable, waits for
 * the lock and never hands over.
 */
#include "linux/desktop/SingleInstance.h"

#include "base/Log.h"
#include "base/Time.h"
#include "linux/system/LinuxBundle.h"

#include <QDeadlineTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLocalSocket>
#include <QProcess>
#include <QStandardPaths>

#include <fcntl.h>
#include <sys/file.h>

#include <thread>

namespace quillo {
namespace {

constexpr const char* successorVariable = "QUILLO_SUCCESSOR";

/// An instance that is ending may first have to wait for a model to finish loading.
constexpr auto longestWait = 30s;
constexpr auto retryInterval = 50ms;

/// ":0" and ":0.1" are screens of one display.
QString displayName() {
    QString display = qEnvironmentVariable("DISPLAY");
    // In ":0.1" the dot comes after the colon, so the screen is cut off and ":0" remains. In
    // "a.b:0" the dot belongs to the host and stays.
    if (const auto dot = display.lastIndexOf('.'); dot > display.lastIndexOf(':'))
        display.truncate(dot);
    // Encoding makes the name fit for a file: ":0" becomes "%3A0", and a slash could not split the
    // path.
    return QString::fromLatin1(display.toUtf8().toPercentEncoding(":"));
}

/// One line of JSON there, one byte back.
bool handOver(const QString& path, const QStringList& arguments, const QDeadlineTimer& deadline) {
    QLocalSocket socket;
    socket.connectToServer(path);
    if (!socket.waitForConnected(static_cast<int>(deadline.remainingTime())))
        return false;
    socket.write(QJsonDocument(QJsonArray::fromStringList(arguments)).toJson(QJsonDocument::Compact) + '\n');
    return socket.waitForReadyRead(static_cast<int>(deadline.remainingTime()));
}

} // namespace

Result<SingleInstance::Role> SingleInstance::claim(const QStringList& arguments) {
    const bool isSuccessor = qEnvironmentVariableIsSet(successorVariable);
    // Removed once read, so that programs started from here do not inherit the mark.
    qunsetenv(successorVariable);

    // Qt gives no folder unless it is the user's own and closed to others.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    const QString base = folder + "/quillo-" + displayName();
    // A child that inherited the descriptor would hold the lock after Quillo has ended, hence
    // O_CLOEXEC. The member keeps it open, and the lock held, after claim returns.
    if (!folder.isEmpty())
        lock_ = FileDescriptor(open(QFile::encodeName(base + ".lock"), O_RDWR | O_CREAT | O_CLOEXEC, 0600));
    if (!lock_) {
        logLine("没有可写的运行目录，无法检查是否已在运行");
        return Role::first;
    }

    const QDeadlineTimer deadline(longestWait);
    while (!deadline.hasExpired()) {
        if (flock(lock_.get(), LOCK_EX | LOCK_NB) == 0) {
            listen(base + ".socket");
            return Role::first;
        }
        // This fails while the other instance is not listening yet or has stopped. The next round
        // then tries the lock again, which is free once that instance has ended.
        if (!isSuccessor && handOver(base + ".socket", arguments, deadline))
            return Role::handedOver;
        std::this_thread::sleep_for(retryInterval);
    }
    return failure(QString("已有一个 Quillo 在运行，但没有响应"));
}

Result<void> SingleInstance::launchSuccessor() {
    auto environment = QProcessEnvironment::systemEnvironment();
    environment.insert(successorVariable, "1");
    QProcess process;
    process.setProgram(executablePath());
    process.setProcessEnvironment(environment);
    if (!process.startDetached())
        return failure(process.errorString());
    return {};
}

void SingleInstance::listen(const QString& path) {
    // A socket file left by a crash would make listen fail. Removing it takes nothing from a
    // running instance, because the caller holds the lock.
    QLocalServer::removeServer(path);
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    if (!server_.listen(path))
        logLine("无法接收再次启动的请求: " + server_.errorString());

    QObject::connect(&server_, &QLocalServer::newConnection, &server_, [this] {
        QLocalSocket* socket = server_.nextPendingConnection();
        QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        QObject::connect(socket, &QLocalSocket::readyRead, socket, [this, socket] {
            // The line may arrive in pieces; readyRead comes again with the rest.
            if (!socket->canReadLine())
                return;
            const auto arguments = QJsonDocument::fromJson(socket->readLine()).toVariant().toStringList();
            // Answered before handedOver is sent, so the waiting launch is not held up by what the
            // receivers do.
            socket->write("\n");
            socket->flush();
            handedOver.send(arguments);
        });
    });
}

} // namespace quillo
