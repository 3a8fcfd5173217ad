/*
 * Times a model load and then one transcription, printing each outcome and turning it into an exit
 * status. Control passes from callback to callback: loading leads either to the bundled sample or
 * to a long recording that is fed in steps through the segmenter, and both paths meet in the same
 * report. One timer covers the whole run, while the stopwatch restarts before the transcription.
 */
#include "app/SelfTest.h"

#include "dictation/audio/AudioFile.h"
#include "speech/TextPostProcessor.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>

namespace quillo {
namespace {

constexpr auto timeLimit = 120s;
constexpr int timeoutStatus = 2;

/// 0.8 s: what a recording grows by between two feeds of the segmenter.
constexpr std::size_t feedStep = 12800;

QString twoDecimals(double number) {
    return QString::number(number, 'f', 2);
}

// Flushes each line, because the process ends through std::_Exit, which need not write out
// buffered output.
void printLine(const QString& line) {
    std::puts(qUtf8Printable(line));
    std::fflush(stdout);
}

} // namespace

SelfTest::SelfTest(Scheduler& scheduler, const Bundle& bundle, MemoryFiles& memoryFiles, Console console)
    : scheduler_(scheduler),
      bundle_(bundle),
      console_(std::move(console)),
      engine_(scheduler, bundle, memoryFiles) {}

void SelfTest::start(RecognitionLanguage language, const QStringList& arguments) {
    stepStart_ = scheduler_.now();
    timeout_ = scheduler_.after(timeLimit, [this] { selfTestTimeout(); });
    engine_.load(language, [this, arguments](const auto& result) { selfTestModelLoaded(result, arguments); });
}

void SelfTest::selfTestTimeout() {
    fail("timeout", timeoutStatus);
}

void SelfTest::selfTestModelLoaded(const SpeechResult<void>& result, const QStringList& arguments) {
    if (!result) {
        fail("load: " + result.error().description());
        return;
    }
    console_.print("SELFTEST load " + elapsed());
    const qsizetype option = arguments.indexOf("--selftest-long");
    if (option >= 0 && option + 1 < arguments.size())
        selfTestRunLong(arguments[option + 1]);
    else
        runSample();
}

void SelfTest::runSample() {
    auto samples = loadSamples(bundle_.resource("sample.wav").value_or(QString()));
    if (!samples) {
        fail("sample");
        return;
    }
    stepStart_ = scheduler_.now();
    engine_.transcribe(std::move(*samples), [this](const auto& result) { selfTestFinished(result); });
}

void SelfTest::selfTestRunLong(const QString& path) {
    const Samples samples = loadSamples(path).value_or(Samples());
    if (samples.empty()) {
        fail("long sample");
        return;
    }
    const SampleSpan recording(samples);
    QStringList cuts;
    // Each feed passes everything since the last cut, not just the new samples. With 30,000
    // samples the loop feeds up to 12,800 and 25,600; what follows the last cut goes to finish().
    for (std::size_t end = feedStep; end < recording.size(); end += feedStep) {
        const std::size_t start = longDictation_.segmentStart();
        longDictation_.feed(recording.subspan(start, end - start));
        // A moved start means that the feed made a cut. With 12,800 samples for 0.8 s, a cut at
        // sample 24,000 is listed as 1.50.
        if (longDictation_.segmentStart() != start)
            cuts.append(twoDecimals(static_cast<double>(longDictation_.segmentStart()) / speechSampleRate));
    }
    // Restarts after the feeding, so the reported time leaves out what the loop above took.
    stepStart_ = scheduler_.now();
    longDictation_.finish(recording.subspan(longDictation_.segmentStart()),
                          [this, cuts](const auto& result) { selfTestLongFinished(result, cuts); });
}

void SelfTest::selfTestFinished(const SpeechResult<QString>& result) {
    if (result)
        reportText(*result);
    else
        fail("transcribe: " + result.error().description());
}

void SelfTest::selfTestLongFinished(const SpeechResult<QString>& result, const QStringList& cuts) {
    if (!result) {
        fail("long: " + result.error().description());
        return;
    }
    console_.print("SELFTEST LONG cuts=[" + cuts.join(u',') + "]");
    reportText(*result);
}

void SelfTest::reportText(const QString& text) {
    console_.print("SELFTEST OK " + elapsed() + ": " + text);
    // The printed OK only says that the transcription returned; a text without content still exits
    // with 1.
    console_.exit(TextPostProcessor::hasContentRegex().isFoundIn(text) ? 0 : 1);
}

void SelfTest::fail(const QString& what, int status) {
    console_.print("SELFTEST FAIL " + what);
    console_.exit(status);
}

QString SelfTest::elapsed() const {
    return twoDecimals(toSeconds(scheduler_.now() - stepStart_)) + u's';
}

void runSelfTest(Scheduler& scheduler, const Bundle& bundle, MemoryFiles& memoryFiles,
                 RecognitionLanguage language, const QStringList& arguments) {
    // No orderly shutdown: after the timeout it would wait for the very step that hangs.
    SelfTest selfTest(scheduler, bundle, memoryFiles,
                      {.print = printLine, .exit = [](int status) { std::_Exit(status); }});
    selfTest.start(language, arguments);
    QCoreApplication::exec();
    // Reached only if the event loop ends before an outcome has ended the process, which counts as
    // a failure.
    std::_Exit(EXIT_FAILURE);
}

} // namespace quillo
