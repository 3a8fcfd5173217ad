/*
 * Ends a take and has it recognised. Ending by key goes through endAfterTail, which polls for
 * trailing speech before finish; the length limit calls finish directly. finish stops the
 * recorder, sorts out takes that are too short or silent, and passes the rest to recognize.
 * asrGeneration_ ties each answer and timeout to its request, so that an outdated one is ignored.
 */
#include "dictation/DictationCoordinator.h"

#include "base/Translate.h"
#include "dictation/audio/AudioRecorder.h"
#include "hud/HUDController.h"
#include "speech/LongDictation.h"
#include "speech/SpeechEnergy.h"

namespace quillo {
namespace {

// People let go of the key while still saying the last syllable, so a take goes on for a little.
constexpr auto shortestTail = 200ms;
constexpr auto longestTail = 600ms;
constexpr auto tailStep = 40ms;
constexpr auto tailWindow = 160ms;

/// The samples that the tail's noise floor is taken from.
constexpr std::size_t tailContext = std::size_t(10) * speechSampleRate;

// At 16 kHz this is 3201 samples, so a take of exactly 0.2 s is still too short.
constexpr std::size_t shortestTake = speechSampleRate / 5 + 1;

/// A microphone that has delivered nothing by then is not just slow to start.
constexpr auto microphonePatience = 600ms;

constexpr auto recognitionTimeout = 20s;

} // namespace

void DictationCoordinator::endAfterTail() {
    locked_ = false;
    finishStartedAt_ = now();
    scheduleFinish(shortestTail);
}

void DictationCoordinator::scheduleFinish(Duration delay) {
    pendingFinish_ = platform_.scheduler.after(delay, [this] { checkSpeechTail(); });
}

void DictationCoordinator::checkSpeechTail() {
    // Asks whether another step still fits: at 560 ms it does, at 570 ms the take ends even in
    // mid-speech.
    const bool hasTimeLeft = now() - finishStartedAt_ + tailStep <= longestTail;
    if (hasTimeLeft && tailHasSpeech(recorder_->lastSamples(tailContext), toSeconds(tailWindow)))
        scheduleFinish(tailStep);
    else
        finish();
}

void DictationCoordinator::maxLengthReached() {
    finish(tr("单次最长 3 分钟，已自动结束"));
}

void DictationCoordinator::finish(const std::optional<QString>& notice) {
    if (!isIn(Phase::recording))
        return;
    endGesture();
    // The recorder stops before stopTimers brings the sound output back, which could otherwise get
    // into the take.
    const Samples samples = recorder_->stop();
    stopTimers();

    if (samples.size() < shortestTake) {
        dropShortTake(samples);
    } else if (!hasSpeech(samples)) {
        becomeIdle();
        hud_->showNotice(tr("没有听到说话声"), 1200ms);
    } else {
        phase_.set({Phase::transcribing});
        // The notice stands in for the transcribing display, and handleTranscript leaves it up.
        if (notice)
            hud_->showNotice(*notice, 1500ms);
        else
            hud_->show({HUDModel::Mode::transcribing});
        recognize(samples);
    }
}

void DictationCoordinator::dropShortTake(SampleSpan samples) {
    becomeIdle();
    if (samples.empty() && now() - pressedAt_ >= microphonePatience)
        hud_->showNotice(tr("没有收到麦克风的声音，请再按一次；仍不行请检查输入设备"), 2500ms);
    else
        hud_->hide();
}

void DictationCoordinator::recognize(SampleSpan samples) {
    const std::int64_t generation = ++asrGeneration_;
    transcribeTimeout_ = platform_.scheduler.after(recognitionTimeout,
                                                   [this, generation] { transcriptionTimedOut(generation); });
    // Only audio after the last closed segment is left to do. The min keeps subspan in range when
    // that start lies beyond the end.
    longDictation_->finish(samples.subspan(std::min(longDictation_->segmentStart(), samples.size())),
                           [this, generation](const SpeechResult<QString>& result) {
                               transcriptionFinished(result, generation);
                           });
}

void DictationCoordinator::transcriptionTimedOut(std::int64_t generation) {
    if (!isIn(Phase::transcribing) || generation != asrGeneration_)
        return;
    // Makes a late answer stale, or it would be delivered after the user was told to try again.
    ++asrGeneration_;
    becomeIdle();
    hud_->showNotice(tr("识别超时，请再试一次"), 2500ms);
}

void DictationCoordinator::transcriptionFinished(const SpeechResult<QString>& result,
                                                 std::int64_t generation) {
    if (generation != asrGeneration_)
        return;
    transcribeTimeout_.cancel();
    handleTranscript(result);
}

} // namespace quillo
