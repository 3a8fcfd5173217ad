#pragma once

#include "base/Lifetime.h"
#include "base/Published.h"
#include "base/Samples.h"
#include "base/Scheduler.h"
#include "dictation/audio/RecorderError.h"
#include "platform/Keys.h"
#include "platform/Platform.h"
#include "speech/SpeechEngineError.h"
#include "speech/store/ConflictingProcess.h"
#include "speech/store/FnConflict.h"
#include "speech/store/HotkeyChoice.h"
#include "speech/store/RecognitionLanguage.h"

#include <memory>
#include <optional>

namespace quillo {

class AppSettings;
class AudioRecorder;
class FnConflictDetector;
class HotkeyMonitor;
class HUDController;
struct InjectionOutcome;
class LongDictation;
class MicContentionProbe;
class OutputMuter;
class SpeechEngine;
class TextInjector;

/// Turns hotkey gestures into recordings, recordings into text, and text into a paste in the front
/// application. Each duty has a source file of its own. Main thread only.
class DictationCoordinator {
public:
    struct Phase {
        enum Kind {
            unavailable,     ///< The last model load failed.
            waitingForSetup, ///< No load has been asked for yet.
            loadingModel,
            idle,
            recording, ///< Also hands-free, and while waiting for the speech to end after the release.
            transcribing,
        };

        bool operator==(const Phase&) const = default;
        bool operator==(Kind other) const { return kind == other; }
        bool isDictating() const { return kind == recording || kind == transcribing; }

        Kind kind = waitingForSetup;
        QString message; ///< Why it is `unavailable`.
    };

    /// Unmutes an output that a crash left muted. Loads no model and leaves the hotkey unwatched.
    DictationCoordinator(const Platform& platform, AppSettings& settings);
    ~DictationCoordinator();

    const Published<Phase>& phase() const { return phase_; }
    HUDController& hud() { return *hud_; }
    HotkeyMonitor& hotkey() { return *hotkey_; }
    AppSettings& settings() { return settings_; }

    /// The wizard holds the hotkey back. A change runs `updateHotkeyMonitor`.
    bool hotkeyHeld() const { return hotkeyHeld_; }
    void setHotkeyHeld(bool held);

    /// The hotkey is watched, but starts and ends nothing. A running dictation is the caller's to cancel.
    bool dictationSuppressed() const { return dictationSuppressed_; }
    void setDictationSuppressed(bool suppressed) { dictationSuppressed_ = suppressed; }

    /// Put off until a running dictation has ended. The language asked for last is the one that is loaded.
    void loadModel(RecognitionLanguage language);

    /// Loads the settings' language unless a model is loaded or on its way.
    void ensureModelLoaded();

    /// Hands the microphone settings to the recorder. To be called when the microphone permission changes.
    void applyRecorderSettings();

    /// Like `rearmHotkey` while the hotkey is chosen and not held back; otherwise cancels and stops watching.
    void updateHotkeyMonitor();

    /// Watches the hotkey afresh, unless it is not chosen, held back, or in use for a recording.
    void rearmHotkey();

    /// Throws away a running recording or recognition.
    void cancel();

    /// Lets go of the microphone, the speaker and the keyboard for good. The phase stays as it is.
    void shutdown();

private:
    void connectComponents();
    void recordingStateChanged(bool isRecording);
    void becomeIdle();

    // DictationCoordinatorSettings.cpp
    void followSettings();
    void hotkeyChoiceChanged(HotkeyChoice choice);
    void languageChanged(RecognitionLanguage language);
    void hotkeyChosenChanged();
    void setWantsWarm(bool wanted);
    bool wantsHotkey() const;

    // DictationCoordinatorGestures.cpp
    void handleHotkeyPress();
    void handleHotkeyRelease();
    void classifyRelease();
    void handleOtherKey(KeyCode key);
    void handleMouseDown();
    void endGesture();
    bool acceptsGestures() const;
    bool isHolding() const;

    // DictationCoordinatorRecording.cpp
    void startRecording();
    bool mayRecord();
    void beginTake();
    void resumeTake();
    void handleLevel(float level);
    void handleRecorderInterruption(const std::optional<RecorderError>& refusal);
    void discardRecording();
    void stopTimers();

    // DictationCoordinatorPreview.cpp
    void previewTick();
    void updatePreview();
    void previewArrived(const QString& text, std::int64_t serial, bool truncated);

    // DictationCoordinatorRecognition.cpp
    void endAfterTail();
    void scheduleFinish(Duration delay);
    void checkSpeechTail();
    void maxLengthReached();
    void finish(const std::optional<QString>& notice = std::nullopt);
    void dropShortTake(SampleSpan samples);
    void recognize(SampleSpan samples);
    void transcriptionTimedOut(std::int64_t generation);
    void transcriptionFinished(const SpeechResult<QString>& result, std::int64_t generation);

    // DictationCoordinatorDelivery.cpp
    void handleTranscript(const SpeechResult<QString>& result);
    QString postProcess(const QString& transcript, std::optional<ProcessID> target) const;
    void deliver(const QString& text, std::optional<ProcessID> target);
    void injectionFinished(const InjectionOutcome& outcome);
    void handleCopyOutcome(const InjectionOutcome& outcome);

    // DictationCoordinatorConflicts.cpp
    void handleFnConflictResult(std::optional<FnConflict> seen);
    void handleKeyConflictResult(HotkeyChoice choice, ConflictingProcesses processes);
    bool isFnUsageKnown() const;
    bool hasKeyConflict() const;
    void announceKeyConflict(int idleTicks, int tick);

    bool isIn(Phase::Kind kind) const { return phase_.get() == kind; }
    TimePoint now() const { return platform_.scheduler.now(); }

    const Platform platform_;
    AppSettings& settings_;
    Published<Phase> phase_;
    bool hotkeyHeld_ = false;
    bool dictationSuppressed_ = false;

    const std::unique_ptr<SpeechEngine> engine_;
    const std::unique_ptr<LongDictation> longDictation_;
    const std::unique_ptr<HUDController> hud_;
    const std::unique_ptr<AudioRecorder> recorder_;
    const std::unique_ptr<TextInjector> injector_;
    const std::unique_ptr<FnConflictDetector> fnDetector_;
    const std::unique_ptr<MicContentionProbe> micProbe_;
    const std::unique_ptr<OutputMuter> outputMuter_;
    const std::unique_ptr<HotkeyMonitor> hotkey_;
    const std::unique_ptr<SerialQueue> warmUpQueue_;

    // The gesture.
    TimePoint pressedAt_;                         ///< The press that started or resumed the take.
    std::optional<TimePoint> lastQuickReleaseAt_; ///< Opens the window for the second tap.
    bool locked_ = false;                         ///< The take is hands-free.
    bool pressIsSecondTap_ = false;
    bool resumedInTail_ = false;
    bool ignoreNextRelease_ = false; ///< The key is still down from ending a hands-free take.

    // The take.
    std::optional<ProcessID> targetPID_; ///< Who was in front when it began.
    TimePoint finishStartedAt_;
    Cancellable pendingFinish_; ///< Held exactly while waiting for the speech to end.
    Cancellable maxTimer_;
    Cancellable progressTimer_;
    Cancellable activity_;
    Cancellable transcribeTimeout_;
    std::int64_t recordingSerial_ = 0; ///< Stamps previews, so that an earlier take's are dropped.
    std::int64_t asrGeneration_ = 0;   ///< Stamps results, so that a cancelled or late one is dropped.

    Cancellable deferredLoad_;
    std::vector<Cancellable> cancellables_;
    Lifetime lifetime_;
};

} // namespace quillo
