#pragma once

#include "speech/LongDictation.h"
#include "speech/SpeechEngine.h"

#include <QStringList>

namespace quillo {

/// Checks, without any user interface, that the model loads and transcribes: the bundle's sample, or the
/// file after "--selftest-long", which is cut as a long dictation is.
class SelfTest {
public:
    /// Where the outcome goes. `exit` ends the process: with 0 for a text that says something, 1 for a
    /// failure, 2 for the timeout.
    struct Console {
        std::function<void(const QString& line)> print;
        std::function<void(int status)> exit;
    };

    SelfTest(Scheduler& scheduler, const Bundle& bundle, MemoryFiles& memoryFiles, Console console);

    static bool isRequested(const QStringList& arguments) { return arguments.contains("--selftest"); }

    /// Returns at once; the rest happens on the main queue.
    void start(RecognitionLanguage language, const QStringList& arguments);

private:
    void selfTestTimeout();
    void selfTestModelLoaded(const SpeechResult<void>& result, const QStringList& arguments);
    void runSample();
    void selfTestRunLong(const QString& path);
    void selfTestFinished(const SpeechResult<QString>& result);
    void selfTestLongFinished(const SpeechResult<QString>& result, const QStringList& cuts);
    void reportText(const QString& text);
    void fail(const QString& what, int status = 1);
    QString elapsed() const;

    Scheduler& scheduler_;
    const Bundle& bundle_;
    const Console console_;
    TimePoint stepStart_;
    Cancellable timeout_;
    SpeechEngine engine_;
    LongDictation longDictation_{engine_};
};

/// Runs the self-test on standard output and ends the process with its status. It needs a
/// QCoreApplication, whose event loop it runs, and nothing of a desktop.
[[noreturn]] void runSelfTest(Scheduler& scheduler, const Bundle& bundle, MemoryFiles& memoryFiles,
                              RecognitionLanguage language, const QStringList& arguments);

} // namespace quillo
