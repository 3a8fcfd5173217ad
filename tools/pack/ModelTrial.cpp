/*
 * Tries a model in a forked child. The parent learns the outcome from the exit status, and the
 * reason from a pipe that takes the place of the child's standard error, so a crash in the library
 * ends only the child.
 */
#include "ModelTrial.h"

#include "speech/sherpa/Punctuator.h"
#include "speech/sherpa/Recognizer.h"

#include <QFile>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <functional>

namespace quillo {
namespace {

/// The error is whatever the child wrote to standard error: the trial's own reason, or the library's.
Result<void> inChildProcess(const std::function<Result<QString>()>& trial) {
    std::array<int, 2> ends{};
    const pid_t child = pipe(ends.data()) == 0 ? fork() : -1;
    if (child < 0)
        return failure(qt_error_string());
    const auto [readEnd, writeEnd] = ends;
    if (child == 0) {
        dup2(writeEnd, STDERR_FILENO);
        const auto result = trial();
        if (!result)
            std::fputs(qUtf8Printable(result.error()), stderr);
        // Skips the exit handlers and static destructors that the child inherited from the parent.
        std::_Exit(result ? EXIT_SUCCESS : EXIT_FAILURE);
    }

    // While the parent held its own copy of this end, `readAll` would never see the pipe end.
    close(writeEnd);
    QFile errors;
    errors.open(readEnd, QIODevice::ReadOnly, QFile::AutoCloseHandle);
    // Read before the wait, because a child that wrote more than the pipe holds would block and
    // never exit.
    const QString reason = QString::fromUtf8(errors.readAll()).trimmed();
    int status = 0;
    if (waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS)
        return {};
    return failure(reason.isEmpty() ? "sherpa-onnx crashed on it" : reason);
}

} // namespace

Result<void> tryRecognizer(const QString& modelPath, const QString& tokensPath) {
    return inChildProcess([&] {
        // That many zero samples make one second of silence.
        return Recognizer::create(modelPath, tokensPath, RecognitionLanguage::auto_)
            .and_then([](const Recognizer& model) { return model.decode(Samples(speechSampleRate)); });
    });
}

Result<void> tryPunctuation(const QString& modelPath) {
    return inChildProcess([&] {
        return Punctuator::create(modelPath).and_then(
            [](const Punctuator& model) { return model.punctuate("你好"); });
    });
}

} // namespace quillo
