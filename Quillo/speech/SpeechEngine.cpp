/*
 * Moves each request from the main thread to the serial queue and its result back again. The queue
 * half does the model work; the half posted through the scheduler updates the main thread's fields
 * and calls the completion, guarded by lifetime_. Transcriptions and punctuation share submit,
 * which counts them, while load and preview keep their own bookkeeping. Previews give way: one
 * starts only when no counted job is waiting or running.
 */
#include "speech/SpeechEngine.h"

#include "speech/SpeechEnergy.h"
#include "speech/sherpa/Punctuator.h"
#include "speech/sherpa/Recognizer.h"

namespace quillo {
namespace {

// Checking for silence is so short that a rest in proportion to it would be next to none.
constexpr auto previewRestAfterSilence = 500ms;

/// After a preview the engine rests this many times as long as the preview took.
constexpr int previewRestFactor = 3;

} // namespace

SpeechEngine::SpeechEngine(Scheduler& scheduler, const Bundle& bundle, MemoryFiles& memoryFiles)
    : scheduler_(scheduler),
      bundle_(bundle),
      memoryFiles_(memoryFiles),
      queue_(scheduler.makeQueue(queueLabel)) {}

// Defined here because the header only declares Recognizer and Punctuator, and unique_ptr needs
// the whole types to delete them.
SpeechEngine::~SpeechEngine() = default;

void SpeechEngine::load(RecognitionLanguage language, Completion<SpeechResult<void>> completion) {
    const std::int64_t generation = ++generation_;
    status_ = {Status::Kind::loading};
    queue_->async([this, language, generation, completion = std::move(completion)] {
        // Of two quick loads, numbered 1 and 2, the first finds generation_ at 2 and skips the
        // costly work.
        if (generation != generation_)
            return;
        scheduler_.post(lifetime_.guard([this, generation, completion, result = loadModels(language)] {
            // Checked again, since a newer load may have been requested while this one was
            // running.
            if (generation != generation_)
                return;
            status_ = result ? Status{Status::Kind::ready}
                             : Status{Status::Kind::failed, result.error().description()};
            completion(result);
        }));
    });
}

template <typename T, typename Job>
void SpeechEngine::submit(Job job, Completion<T> completion) {
    ++pendingJobs_;
    queue_->async([this, job = std::move(job), completion = std::move(completion)] {
        // The capture's initialiser runs job() here on the queue; only the body runs on the main
        // thread. The count drops before the completion, which may therefore ask for a preview at
        // once.
        scheduler_.post(lifetime_.guard([this, completion, result = job()] {
            --pendingJobs_;
            completion(result);
        }));
    });
}

void SpeechEngine::transcribe(Samples samples, Completion<SpeechResult<QString>> completion) {
    auto job = [this, samples = std::move(samples)] {
        return decode(samples).map(
            [this](const QString& text) { return addPunctuation(text).value_or(text); });
    };
    submit(std::move(job), std::move(completion));
}

void SpeechEngine::transcribeSegment(Samples samples, Completion<SpeechResult<Segment>> completion) {
    auto job = [this, samples = std::move(samples)] {
        return decode(samples).map([this](const QString& text) {
            return Segment{.plain = text, .punctuated = addPunctuation(text).value_or(text)};
        });
    };
    submit(std::move(job), std::move(completion));
}

void SpeechEngine::punctuate(QString text, Completion<std::optional<QString>> completion) {
    submit([this, text = std::move(text)] { return addPunctuation(text); }, std::move(completion));
}

void SpeechEngine::preview(Samples samples, Completion<QString> completion) {
    if (previewInFlight_ || pendingJobs_ > 0 || status_.kind != Status::Kind::ready ||
        scheduler_.now() < nextPreviewAt)
        return;
    previewInFlight_ = true;
    queue_->async([this, samples = std::move(samples), completion = std::move(completion)] {
        if (!hasSpeech(samples)) {
            finishPreview(previewRestAfterSilence, QString(), completion);
            return;
        }
        const TimePoint start = scheduler_.now();
        const QString text = decode(samples).value_or(QString());
        // A decode of 200 ms is followed by 600 ms of rest. A failed decode counts as empty text.
        finishPreview(previewRestFactor * (scheduler_.now() - start), text, completion);
    });
}

void SpeechEngine::finishPreview(Duration rest, const QString& text, const Completion<QString>& completion) {
    scheduler_.post(lifetime_.guard([this, rest, text, completion] {
        previewInFlight_ = false;
        nextPreviewAt = scheduler_.now() + rest;
        completion(text);
    }));
}

} // namespace quillo
