#pragma once

#include "platform/Keyboard.h"
#include "speech/store/HotkeyChoice.h"

#include <atomic>

namespace quillo {

/// The half of a `HotkeyTap` that lives on the tap thread, where it decides which events are swallowed while
/// the user's keyboard waits. Tap thread unless said otherwise.
class TapContext {
public:
    using Deliver = std::function<void(KeyCode, ModifierFlags)>;

    /// `deliver` gets every modifier change on the main thread, in order.
    TapContext(Scheduler& scheduler, HotkeyChoice choice, Deliver deliver);

    /// A release is swallowed exactly when its press was and no other key went down in between.
    EventTap::Decision hotkeyTapCallback(const KeyEvent& event);

    /// Switches the tap on again, unless the system keeps finding it too slow.
    void tapDisabled(EventTap::DisableCause cause);

    void enable(EventTap& port, EventTap::Mode mode);
    void disable(EventTap& port);

    /// The hotkey in force. Any thread.
    std::atomic<HotkeyChoice> current;

private:
    bool swallowsKey(const KeyEvent& event);
    bool swallowsModifierChange(const KeyEvent& event);
    void stopSwallowing();
    bool countTimeout();

    Scheduler& scheduler_;
    const Deliver deliver_;
    std::vector<EventTap*> ports_; ///< Those that are meant to be enabled.
    bool swallows_ = false;
    bool held_ = false;
    bool combined_ = false; ///< Another key went down during this press.
    bool swallowedDown_ = false;
    TimePoint timeoutWindowStart_;
    int timeoutCount_ = 0;
};

} // namespace quillo
