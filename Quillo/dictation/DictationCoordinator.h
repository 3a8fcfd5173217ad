#pragma once

#include "base/Lifetime.h"
#include "base/Published.h"
#include "base/Scheduler.h"
#include "platform/Platform.h"
#include "speech/store/RecognitionLanguage.h"

#include <memory>

namespace quillo {

class AppSettings;
class HotkeyMonitor;
class HUDController;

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
    const Platform platform_;
    AppSettings& settings_;
    Published<Phase> phase_;
    const std::unique_ptr<HUDController> hud_;
    const std::unique_ptr<HotkeyMonitor> hotkey_;
    bool hotkeyHeld_ = false;
    bool dictationSuppressed_ = false;
};

} // namespace quillo
