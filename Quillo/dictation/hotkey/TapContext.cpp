/*
 * Decides on the tap thread whether a keyboard event reaches the front application, and passes
 * modifier changes on through the scheduler. Modifier changes and other key events take separate
 * paths that share the state of the current press. Enabling a port in swallowing mode permits
 * swallowing, while any other mode or a disable wipes that state.
 */
#include "dictation/hotkey/TapContext.h"

#include "dictation/hotkey/HotkeyKeys.h"

namespace quillo {
namespace {

constexpr auto timeoutWindow = 10s;
constexpr int mostTimeoutsInWindow = 5;

} // namespace

TapContext::TapContext(Scheduler& scheduler, HotkeyChoice choice, Deliver deliver)
    : current(choice), scheduler_(scheduler), deliver_(std::move(deliver)) {}

EventTap::Decision TapContext::hotkeyTapCallback(const KeyEvent& event) {
    const bool isModifierChange = event.kind == KeyEvent::Kind::flagsChanged;
    // Posted whether or not the event is swallowed, with copies of the callback and the event, so
    // the task needs nothing from this object.
    if (isModifierChange)
        scheduler_.post([deliver = deliver_, event] { deliver(event.keyCode, event.flags); });
    const bool swallow = isModifierChange ? swallowsModifierChange(event) : swallowsKey(event);
    return swallow ? EventTap::Decision::swallow : EventTap::Decision::pass;
}

bool TapContext::swallowsKey(const KeyEvent& event) {
    if (HotkeyKeys::of(current).contains(event.keyCode))
        return swallows_;
    if (event.kind == KeyEvent::Kind::keyDown && held_ && !event.isRepeat)
        combined_ = true;
    return false;
}

bool TapContext::swallowsModifierChange(const KeyEvent& event) {
    const HotkeyKeys& keys = HotkeyKeys::of(current);
    const bool isDown = keys.isDown(event.flags);
    if (!keys.contains(event.keyCode)) {
        // Another modifier can end the press, when the flags no longer show the hotkey, but can
        // never begin one.
        held_ = held_ && isDown;
        return false;
    }
    const bool wasHeld = std::exchange(held_, isDown);
    if (!isDown)
        return wasHeld && swallowedDown_ && !combined_;
    // Only the first key down of a press decides; a further hotkey key while it is held gets the
    // same answer.
    if (!wasHeld) {
        combined_ = false;
        swallowedDown_ = swallows_;
    }
    return swallowedDown_;
}

void TapContext::tapDisabled(EventTap::DisableCause cause) {
    if (cause == EventTap::DisableCause::timeout && !countTimeout())
        return;
    for (EventTap* port : ports_)
        port->setEnabled(true);
}

/// False once there have been too many.
bool TapContext::countTimeout() {
    const TimePoint now = scheduler_.now();
    if (now - timeoutWindowStart_ > timeoutWindow) {
        timeoutWindowStart_ = now;
        timeoutCount_ = 0;
    }
    // The fifth timeout in a window still switches the ports on; the sixth leaves them off.
    return ++timeoutCount_ <= mostTimeoutsInWindow;
}

void TapContext::enable(EventTap& port, EventTap::Mode mode) {
    // Erasing first keeps a port in the list once, however often it is enabled.
    std::erase(ports_, &port);
    ports_.push_back(&port);
    if (mode == EventTap::Mode::swallowing)
        swallows_ = true;
    else
        stopSwallowing();
    port.setEnabled(true);
}

void TapContext::disable(EventTap& port) {
    std::erase(ports_, &port);
    stopSwallowing();
    port.setEnabled(false);
}

void TapContext::stopSwallowing() {
    swallows_ = held_ = combined_ = swallowedDown_ = false;
}

} // namespace quillo
