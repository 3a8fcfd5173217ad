#pragma once

#include "speech/SpeechEngine.h"

#include <QStringList>

namespace quillo {

/// Cuts a long recording at its pauses, so that most of it is recognised while the user still speaks.
/// Main thread only.
class LongDictation final {
public:
    using Completion = SpeechEngine::Completion<SpeechResult<QString>>;

    /// The engine must outlive it.
    explicit LongDictation(SpeechEngine& engine) : engine_(engine) {}

    /// Where in the recording the next segment begins, in samples.
    std::size_t segmentStart() const { return segmentStart_; }

    /// Takes the recording from `segmentStart` to now, and may cut one segment off its front.
    void feed(SampleSpan pending);

    /// Takes the recording from `segmentStart` to its end and completes, possibly before it returns, with the
    /// whole text. A segment's error is reported only when there is no text at all.
    void finish(SampleSpan tail, Completion completion);

    /// Forgets the recording. Segments still being recognised, and a `finish` that waits for them, are
    /// dropped.
    void reset();

    /// The punctuated text of the segments recognised so far, up to the first that is not.
    QString committedText() const;

    /// Adds a segment and starts its recognition.
    void enqueue(SampleSpan segment);

    /// The middle of the longest pause of at least 200 ms between the two positions.
    static std::optional<std::size_t> findQuietCut(SampleSpan samples, std::size_t from, std::size_t to);

    /// The middle of the quietest 200 ms between the two positions; the end when there is less than that.
    static std::size_t findQuietestWindow(SampleSpan samples, std::size_t from, std::size_t to);

    /// Joins the trimmed pieces, with a space only where two ASCII letters or digits would meet.
    static QString joinTexts(const QStringList& pieces);

private:
    void store(std::size_t index, const SpeechResult<SpeechEngine::Segment>& result);
    void complete(const Completion& completion);
    QString leadingText(QString SpeechEngine::Segment::*form) const;

    SpeechEngine& engine_;
    std::size_t segmentStart_ = 0;
    std::vector<std::optional<SpeechEngine::Segment>> segments_; ///< Empty while being recognised.
    std::optional<SpeechEngineError> firstError_;
    Completion finish_;
    std::int64_t generation_ = 0;
    Lifetime lifetime_;
};

} // namespace quillo
