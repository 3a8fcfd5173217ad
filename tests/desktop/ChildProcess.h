#pragma once

#include "base/Time.h"

#include <QProcess>

#include <optional>

namespace quillo::test {

/// A program that a test has started. It ends with this object, or with the test if that is killed.
/// It inherits the test's environment, into which the private servers put their addresses.
class ChildProcess {
public:
    using Environment = QList<std::pair<QString, QString>>;

    /// Throws when the program cannot be started.
    ChildProcess(const QString& program, const QStringList& arguments, const Environment& extra = {});
    ~ChildProcess();

    int pid() const { return pid_; }
    bool isRunning();
    void sendSignal(int number);

    /// Writes to its standard input and closes that.
    void finishInput(const QByteArray& bytes);

    /// Runs the event loop meanwhile. None when it crashed, was killed or still runs at the limit.
    std::optional<int> waitForExit(Duration limit = 60s);

    /// For servers that announce their address. Throws when no line comes.
    QString waitForFirstLine();

    /// Everything it has written so far.
    QString output();
    QString errors();

private:
    QProcess process_;
    int pid_ = 0;
    QByteArray output_;
    QByteArray errors_;
};

/// Runs a program to its end and returns what it printed. Throws unless it succeeds.
QString run(const QString& program, const QStringList& arguments);

/// Sets an environment variable while it exists.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const QString& value);
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;
    ~ScopedVariable();

private:
    const char* name_;
    QByteArray previous_;
};

} // namespace quillo::test
