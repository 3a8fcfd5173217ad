#include "linux/x11/KeyRouter.h"

#include <xcb/xinput.h>

namespace quillo::x11 {
namespace {

bool isWheel(std::uint32_t button) {
    return button >= 4 && button <= 7;
}

/// From version 2.1 on, raw events arrive also while another program holds the keyboard.
std::uint8_t setUpXInput(const Connection& connection) {
    const auto* extension = xcb_get_extension_data(connection.get(), &xcb_input_id);
    if (!extension || !extension->present)
        return 0;
    const auto version = connection.ask(xcb_input_xi_query_version, xcb_input_xi_query_version_reply, 2, 1);
    return version && version->minor_version >= 1 ? extension->major_opcode : 0;
}

} // namespace

KeyRouter::KeyRouter(const Connection& connection, Observers observers)
    : connection_(connection), observers_(std::move(observers)) {
    const std::uint8_t opcode = setUpXInput(connection);
    if (opcode != 0 && setUpXkb())
        xinputOpcode_ = opcode;
}

void KeyRouter::handleEvent(const xcb_generic_event_t& event) {
    // Not `typeOf`: what other programs send by hand is of no concern here.
    const std::uint8_t type = event.response_type;
    if (type == XCB_KEY_PRESS || type == XCB_KEY_RELEASE)
        handleGrabbedKey(event);
    else if (type == XCB_GE_GENERIC)
        handleRawEvent(reinterpret_cast<const xcb_ge_generic_event_t&>(event));
    else if (type == xkbEventType_)
        handleKeyboardChange(event);
}

void KeyRouter::removeTap(const std::shared_ptr<Tap>& tap) {
    std::erase(taps_, tap);
    update();
}

void KeyRouter::changeWatcherCount(int difference) {
    watcherCount_ += difference;
    update();
}

void KeyRouter::update() {
    grab_.setKeys(hotkeys(EventTap::Mode::swallowing));
    setReceivesRawEvents(isObserved() || hotkeys() != grab_.keys());
}

void KeyRouter::handleGrabbedKey(const xcb_generic_event_t& event) {
    const auto& details = reinterpret_cast<const xcb_key_press_event_t&>(event);
    const xcb_keycode_t key = details.detail;
    const Stroke stroke = typeOf(event) == XCB_KEY_PRESS ? Stroke::press : Stroke::release;
    if (route(key, stroke) == EventTap::Decision::swallow) {
        grab_.swallow(event);
    } else if (stroke == Stroke::press && !keymap_.role(key).isModifier && grab_.isDesktopShortcut(details)) {
        strikeAgain(details);
    } else {
        grab_.pass(event);
    }
}

/// The only way to reach the window manager.
void KeyRouter::strikeAgain(const xcb_key_press_event_t& press) {
    grab_.drop();
    // If the answer comes late the user has let go by now, and the key alone would type its letter.
    const auto pointer = connection_.ask(xcb_query_pointer, xcb_query_pointer_reply, connection_.root());
    auto keys = modifierKeys(connection_, pointer ? press.state & ~pointer->mask : 0, ~grab_.keys());
    keys.push_back(press.detail);
    keystrokes_.release(press.detail);
    keystrokes_.tap(keys);
}

void KeyRouter::handleRawEvent(const xcb_ge_generic_event_t& event) {
    if (event.extension != xinputOpcode_)
        return;
    const std::uint32_t detail = reinterpret_cast<const xcb_input_raw_key_press_event_t&>(event).detail;
    if (event.event_type == XCB_INPUT_RAW_BUTTON_PRESS) {
        if (isWheel(detail) || !isObserved())
            return;
        // A click may open a menu or begin a drag, and those want the keyboard for themselves.
        if (grab_.hasKeyboard())
            grab_.end();
        observers_.onMouseDown();
    } else if (detail < down_.size() && !keystrokes_.isOwn(event.full_sequence, detail)) {
        route(detail, event.event_type == XCB_INPUT_RAW_KEY_PRESS ? Stroke::press : Stroke::release);
    }
}

EventTap::Decision KeyRouter::route(xcb_keycode_t key, Stroke stroke) {
    const KeyEvent event = track(key, stroke);
    auto decision = EventTap::Decision::pass;
    for (const auto& tap : taps_) {
        if (tap->isEnabled && tap->handlers.onEvent(event) == EventTap::Decision::swallow)
            decision = EventTap::Decision::swallow;
    }
    if (isObserved())
        observers_.onKey(event);
    // Before the grab is answered, so that raw events are on by the time it lets the keyboard go.
    update();
    return decision;
}

KeyEvent KeyRouter::track(xcb_keycode_t key, Stroke stroke) {
    // A press that activates the grab may have been seen as a raw event just before, and is a repeat then
    // too.
    const bool isRepeat = stroke == Stroke::press && down_[key];
    down_[key] = stroke == Stroke::press;
    const KeyRole& role = keymap_.role(key);
    auto kind = stroke == Stroke::press ? KeyEvent::Kind::keyDown : KeyEvent::Kind::keyUp;
    if (role.isModifier && !isRepeat)
        kind = KeyEvent::Kind::flagsChanged;
    return {kind, role.keyCode, keymap_.flagsOf(down_), isRepeat};
}

/// Those of the enabled taps, or of the enabled taps of one mode.
KeySet KeyRouter::hotkeys(std::optional<EventTap::Mode> mode) const {
    KeySet keys;
    for (const auto& tap : taps_) {
        if (!tap->isEnabled || tap->mode != mode.value_or(tap->mode))
            continue;
        for (const KeyCode keyCode : tap->keys)
            keys |= keymap_.keysFor(keyCode);
    }
    return keys;
}

/// By the flags, as the taps go: the left-hand key of the same kind prolongs a hold.
bool KeyRouter::isHotkeyDown() const {
    return (keymap_.flagsOf(down_) & keymap_.flagsOf(hotkeys())) != 0;
}

void KeyRouter::setReceivesRawEvents(bool receives) {
    if (!receives)
        down_.reset();
    if (std::exchange(receivesRawEvents_, receives) == receives)
        return;
    constexpr std::uint32_t rawEvents = XCB_INPUT_XI_EVENT_MASK_RAW_KEY_PRESS |
                                        XCB_INPUT_XI_EVENT_MASK_RAW_KEY_RELEASE |
                                        XCB_INPUT_XI_EVENT_MASK_RAW_BUTTON_PRESS;
    const struct {
        xcb_input_event_mask_t header;
        std::uint32_t bits;
    } mask{{XCB_INPUT_DEVICE_ALL_MASTER, 1}, receives ? rawEvents : 0};
    xcb_input_xi_select_events(connection_.get(), connection_.root(), 1, &mask.header);
    // A hotkey that is down already must not count: its press may be on its way here.
    if (receives)
        down_ |= keysDown(connection_) & keymap_.keysFor(Key::other);
}

} // namespace quillo::x11
