/*
 * Runs programs for the tests through `QProcess`. Waiting goes through `waitUntil`, so the test's
 * own event loop keeps turning and servers inside the test can answer the child. Output is
 * collected whenever it is asked for and kept for later calls.
 */
#include "desktop/ChildProcess.h"

#include "support/WaitUntil.h"

#include <sys/prctl.h>

#include <csignal>
#include <stdexcept>

namespace quillo::test {

ChildProcess::ChildProcess(const QString& program, const QStringList& arguments, const Environment& extra) {
    auto environment = QProcessEnvironment::systemEnvironment();
    for (const auto& [name, value] : extra)
        environment.insert(name, value);
    process_.setProcessEnvironment(environment);
    // Runs in the child before the program starts; the kernel then kills it if the test dies
    // without reaching the destructor.
    process_.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
    process_.start(program, arguments);
    if (!process_.waitForStarted())
        throw std::runtime_error(("cannot start " + program + ": " + process_.errorString()).toStdString());
    pid_ = static_cast<int>(process_.processId());
}

ChildProcess::~ChildProcess() {
    if (!isRunning())
        return;
    // A stopped process would not act on the termination request until it is continued.
    sendSignal(SIGCONT);
    process_.terminate();
    if (!process_.waitForFinished(5000)) {
        process_.kill();
        process_.waitForFinished();
    }
}

bool ChildProcess::isRunning() {
    // Lets `QProcess` notice an exit even if the event loop has not turned.
    process_.waitForFinished(0);
    return process_.state() != QProcess::NotRunning;
}

void ChildProcess::sendSignal(int number) {
    // The check keeps a signal from going to a process id that has already been given up.
    if (isRunning())
        kill(pid_, number);
}

void ChildProcess::finishInput(const QByteArray& bytes) {
    process_.write(bytes);
    process_.closeWriteChannel();
}

std::optional<int> ChildProcess::waitForExit(Duration limit) {
    if (!waitUntil([this] { return !isRunning(); }, limit) || process_.exitStatus() != QProcess::NormalExit)
        return std::nullopt;
    return process_.exitCode();
}

QString ChildProcess::waitForFirstLine() {
    if (!waitUntil([this] { return output().contains('\n'); }))
        throw std::runtime_error((process_.program() + " did not start: " + errors()).toStdString());
    return output().section('\n', 0, 0);
}

QString ChildProcess::output() {
    // Reading empties the process's buffer, so the bytes are kept. Decoding them all anew handles
    // a character split between two reads.
    output_ += process_.readAllStandardOutput();
    return QString::fromUtf8(output_);
}

QString ChildProcess::errors() {
    errors_ += process_.readAllStandardError();
    return QString::fromUtf8(errors_);
}

QString run(const QString& program, const QStringList& arguments) {
    ChildProcess child(program, arguments);
    // No exit code at all also differs from 0, so a crash or a timeout throws too.
    if (child.waitForExit() != 0)
        throw std::runtime_error(
            (program + ' ' + arguments.join(' ') + " failed: " + child.errors()).toStdString());
    return child.output();
}

// Keeps only the pointer to the name, which must outlive this object, as a literal does.
ScopedVariable::ScopedVariable(const char* name, const QString& value)
    : name_(name), previous_(qgetenv(name)) {
    qputenv(name, value.toUtf8());
}

ScopedVariable::~ScopedVariable() {
    // Null means the variable was not set, as opposed to set to an empty value.
    if (previous_.isNull())
        qunsetenv(name_);
    else
        qputenv(name_, previous_);
}

} // namespace quillo::test
