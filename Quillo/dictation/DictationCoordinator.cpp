/*
 * Builds the dictation components, routes their callbacks to the handlers and carries out
 * cancelling and shutdown. The phase drives the rest: its observers run synchronously inside each
 * assignment, and one of them switches the hotkey monitor's input watching on for recordings only.
 * Results of abandoned recognitions are told apart by a generation number. Components are built in
 * the order the header declares them, so the engine exists before the long dictation that refers
 * to it.
 */
#include "dictation/DictationCoordinator.h"

#include "dictation/audio/AudioRecorder.h"
#include "dictation/audio/MicContentionProbe.h"
#include "dictation/audio/OutputMuter.h"
#include "dictation/delivery/TextInjector.h"
#include "dictation/hotkey/FnConflictDetector.h"
#include "dictation/hotkey/HotkeyMonitor.h"
#include "hud/HUDController.h"
#include "speech/LongDictation.h"
#include "speech/store/AppSettings.h"

namespace quillo {

DictationCoordinator::DictationCoordinator(const Platform& platform, AppSettings& settings)
    : platform_(platform),
      settings_(settings),
      engine_(std::make_unique<SpeechEngine>(platform.scheduler, platform.bundle, platform.memoryFiles)),
      longDictation_(std::make_unique<LongDictation>(*engine_)),
      hud_(std::make_unique<HUDController>(platform.scheduler, platform.windowSystem)),
      recorder_(std::make_unique<AudioRecorder>(platform.scheduler, platform.audio, platform.machine)),
      injector_(std::make_unique<TextInjector>(platform)),
      fnDetector_(std::make_unique<FnConflictDetector>(platform)),
      micProbe_(std::make_unique<MicContentionProbe>(platform.scheduler, platform.audio, platform.workspace)),
      outputMuter_(std::make_unique<OutputMuter>(platform.defaults, platform.audio)),
      hotkey_(std::make_unique<HotkeyMonitor>(platform, settings.hotkey.get())),
      warmUpQueue_(platform.scheduler.makeQueue("com.tarnwick.quillo.warm-up")) {
    // Comes before any callback is connected or setting followed, so a mute left by a crash is
    // dealt with before a new dictation can begin.
    outputMuter_->recoverAfterCrash();
    connectComponents();
    followSettings();
}

// Defined here because the header only forward-declares the types its unique_ptr members hold, and
// deleting them needs the full types. The warm-up queue goes before the engine, since members are
// destroyed in reverse order.
DictationCoordinator::~DictationCoordinator() = default;

void DictationCoordinator::connectComponents() {
    // `lifetime_` is the last member and so the first destroyed: a callback that a component makes
    // while being torn down does nothing.
    const auto handler = [this](auto method) { return lifetime_.guard(std::bind_front(method, this)); };
    hotkey_->onPress = handler(&DictationCoordinator::handleHotkeyPress);
    hotkey_->onRelease = handler(&DictationCoordinator::handleHotkeyRelease);
    hotkey_->onOtherKey = handler(&DictationCoordinator::handleOtherKey);
    hotkey_->onMouseDown = handler(&DictationCoordinator::handleMouseDown);
    fnDetector_->onResult = handler(&DictationCoordinator::handleFnConflictResult);
    micProbe_->onResult = handler(&DictationCoordinator::handleKeyConflictResult);
    hotkey_->onCancel = handler(&DictationCoordinator::cancel);
    recorder_->onLevel = handler(&DictationCoordinator::handleLevel);
    recorder_->onInterruption = handler(&DictationCoordinator::handleRecorderInterruption);

    // This lambda is not guarded, but `cancellables_` disconnects it before the phase and the
    // hotkey monitor are destroyed. It is not called for the phase held now, only for later
    // changes.
    cancellables_.push_back(
        phase_.onChange([this](const Phase& phase) { recordingStateChanged(phase == Phase::recording); }));
}

void DictationCoordinator::recordingStateChanged(bool isRecording) {
    // What the user types is none of our business at any other time.
    hotkey_->setWatchesInput(isRecording);
}

void DictationCoordinator::cancel() {
    // In phases other than these two there is nothing to cancel, and the call has no effect.
    if (isIn(Phase::recording)) {
        discardRecording();
    } else if (isIn(Phase::transcribing)) {
        // Raised first, so that a result still on its way is outdated: one started as generation 4
        // no longer matches 5.
        ++asrGeneration_;
        longDictation_->reset();
        transcribeTimeout_.cancel();
        becomeIdle();
        hud_->hide();
    }
}

void DictationCoordinator::shutdown() {
    setWantsWarm(false);
    hotkey_->stop();
    pendingFinish_.cancel();
    transcribeTimeout_.cancel();
    stopTimers();
    // Asks the recorder rather than the phase, which shutdown leaves untouched.
    if (recorder_->isRecording())
        recorder_->stop();
    hud_->hide();
    targetPID_.reset();
}

void DictationCoordinator::becomeIdle() {
    // Cleared before the phase is set, because observers run inside `set` and would otherwise
    // still find the old target.
    targetPID_.reset();
    phase_.set({Phase::idle});
}

} // namespace quillo
