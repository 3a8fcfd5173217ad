/*
 * Shows provisional text while a take is running. Each tick feeds the audio since the open
 * segment's start to longDictation_, sends what is still open to the engine, and puts the answer
 * on the overlay if the same take is still recording.
 */
#include "dictation/DictationCoordinator.h"

#include "dictation/audio/AudioRecorder.h"
#include "hud/HUDController.h"
#include "speech/LongDictation.h"

namespace quillo {
namespace {

constexpr std::size_t shortestPreview = speechSampleRate / 2;
constexpr std::size_t longestPreview = std::size_t(6) * speechSampleRate;

} // namespace

void DictationCoordinator::previewTick() {
    if (isIn(Phase::recording))
        updatePreview();
}

void DictationCoordinator::updatePreview() {
    const std::size_t start = longDictation_->segmentStart();
    Samples samples = recorder_->samplesSince(start);
    longDictation_->feed(samples);
    // feed may have closed a segment, whose audio must not be previewed again.
    if (longDictation_->segmentStart() > start)
        samples = recorder_->samplesSince(longDictation_->segmentStart());
    if (samples.size() < shortestPreview)
        return;

    const bool truncated = samples.size() > longestPreview;
    // Keeps the newest six seconds: of 7 s, the first one goes.
    if (truncated)
        samples.erase(samples.begin(), samples.end() - longestPreview);
    engine_->preview(std::move(samples), [this, serial = recordingSerial_, truncated](const QString& text) {
        previewArrived(text, serial, truncated);
    });
}

void DictationCoordinator::previewArrived(const QString& text, std::int64_t serial, bool truncated) {
    if (text.isEmpty() || !isIn(Phase::recording) || serial != recordingSerial_)
        return;
    hud_->setLiveText(truncated ? u'…' + text
                                : LongDictation::joinTexts({longDictation_->committedText(), text}));
}

} // namespace quillo
