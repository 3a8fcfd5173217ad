#pragma once

#include "base/Cancellable.h"
#include "base/Lifetime.h"
#include "platform/Keys.h"
#include "platform/Platform.h"
#include "speech/store/HotkeyChoice.h"

#include <functional>
#include <memory>
#include <vector>

namespace quillo {

class HotkeyTap;

/// Turns the keyboard's events into presses and releases of the hotkey, and keeps `HotkeyActivity::shared()`
/// in step. It works through a tap, which it repairs, or without one where none is allowed. Main thread.
class HotkeyMonitor {
public:
    HotkeyMonitor(const Platform& platform, HotkeyChoice choice);
    ~HotkeyMonitor();

    /// Stops first, so it may be called again at any time.
    void start();

    /// Forgets a held key without reporting it, and stops watching input.
    void stop();

    /// A held key is reported as released.
    void setChoice(HotkeyChoice choice);

    /// Other keys and the mouse are reported only while this is on.
    bool watchesInput() const { return static_cast<bool>(inputMonitor_); }
    void setWatchesInput(bool watches);

    std::function<void()> onPress;
    std::function<void()> onRelease;

    /// The user is away: the machine or its screens sleep, the screen is locked or another user has it.
    /// Called whether or not the key was held.
    std::function<void()> onCancel;

    /// Never for an auto-repeat or for the hotkey itself.
    std::function<void(KeyCode)> onOtherKey;
    std::function<void()> onMouseDown;

private:
    void handleFlags(KeyCode keyCode, ModifierFlags flags);
    void handleInputEvent(const KeyEvent& event);
    void reportDown(bool isDown);
    void setDown(bool isDown);
    void cancelHeld();

    void installTap();
    void installFallbackMonitors();
    void removeFallbackMonitors();
    void installReleaseObservers();
    void installRetakeObservers();
    void retakeTap();
    void checkTap();
    void startWatchingInput();
    void stopWatchingInput();

    const Platform platform_;
    HotkeyChoice choice_;
    bool running_ = false;
    bool isDown_ = false;
    std::unique_ptr<HotkeyTap> tap_;
    Cancellable fallbackMonitor_;
    Cancellable inputMonitor_;
    Cancellable releaseObserver_;
    std::vector<Cancellable> rivalObservers_;
    Cancellable retakeTimer_;
    std::vector<Cancellable> pendingRetakes_;
    Lifetime lifetime_;
};

} // namespace quillo
