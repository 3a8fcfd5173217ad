#pragma once

#include "base/Lifetime.h"
#include "base/Samples.h"
#include "base/Scheduler.h"
#include "platform/Bundle.h"
#include "speech/SpeechEngineError.h"
#include "speech/store/RecognitionLanguage.h"

#include <atomic>
#include <cstdint>
#include <optional>

namespace quillo {

class MemoryFiles;
class Punctuator;
class Recognizer;

/// Turns samples into text. It is called on the main thread and completes there; the work itself runs on
/// one queue, in the order of the calls. Nothing completes once the engine is gone.
class SpeechEngine final {
public:
    struct Status {
        enum class Kind { failed, idle, loading, ready };

        Kind kind = Kind::idle;
        QString message; ///< For `failed` only: what to tell the user.

        bool operator==(const Status&) const = default;
    };

    /// One recognised piece of a long dictation.
    struct Segment {
        QString plain;
        QString punctuated; ///< Equal to `plain` when no punctuation applies.
    };

    template <typename T>
    using Completion = std::function<void(const T&)>;

    static constexpr const char* queueLabel = "com.tarnwick.quillo.asr";

    /// The bundle must outlive the engine. No model is loaded until `load`.
    SpeechEngine(Scheduler& scheduler, const Bundle& bundle, MemoryFiles& memoryFiles);
    ~SpeechEngine();

    const Status& status() const { return status_; }

    /// Calls of `transcribe`, `transcribeSegment` and `punctuate` that have yet to complete.
    std::int64_t pendingJobs() const { return pendingJobs_; }

    /// The completion is dropped when a later load overtakes this one. A load that fails leaves the earlier
    /// recogniser in use; one that cannot make the punctuation model succeeds without it.
    void load(RecognitionLanguage language, Completion<SpeechResult<void>> completion);

    /// The text, punctuated where punctuation applies.
    void transcribe(Samples samples, Completion<SpeechResult<QString>> completion);

    void transcribeSegment(Samples samples, Completion<SpeechResult<Segment>> completion);

    /// None when no punctuation applies: to English, to a text that says nothing, or without the model.
    void punctuate(QString text, Completion<std::optional<QString>> completion);

    /// The unpunctuated text, possibly empty. The request is turned away, and never completes, unless the
    /// engine is ready, has nothing else to do and `nextPreviewAt` has come.
    void preview(Samples samples, Completion<QString> completion);

    /// Each preview moves this on, so that previews take no more than a quarter of the time.
    TimePoint nextPreviewAt;

private:
    template <typename T, typename Job>
    void submit(Job job, Completion<T> completion);
    void finishPreview(Duration rest, const QString& text, const Completion<QString>& completion);

    // On the queue, in SpeechEngineModels.cpp.
    SpeechResult<void> loadModels(RecognitionLanguage language);
    SpeechResult<void> loadRecognizer(RecognitionLanguage language);
    SpeechResult<void> loadPunctuation();
    void warmUp();
    SpeechResult<QString> decode(SampleSpan samples);
    std::optional<QString> addPunctuation(const QString& text);

    Scheduler& scheduler_;
    const Bundle& bundle_;
    MemoryFiles& memoryFiles_;

    // The queue's own.
    std::unique_ptr<Recognizer> recognizer_;
    std::unique_ptr<Punctuator> punctuation_;
    std::optional<RecognitionLanguage> loadedLanguage_;

    // The main thread's own.
    Status status_;
    std::int64_t pendingJobs_ = 0;
    bool previewInFlight_ = false;

    /// Counts the loads. The queue reads it to skip a load that has been overtaken.
    std::atomic<std::int64_t> generation_ = 0;

    Lifetime lifetime_;
    const std::unique_ptr<SerialQueue> queue_;
};

} // namespace quillo
