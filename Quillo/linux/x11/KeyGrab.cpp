/*
 * Takes keys through passive grabs on the root window and answers the events that they bring.
 * `swallow` and `pass` thaw the frozen keyboard in different ways, while `end` and `drop` give it
 * up altogether. `heldKey_` and `endRequest_` tell `awaitsAnswer` which events still need an
 * answer, so events must come to it once each and in order.
 */
#include "linux/x11/KeyGrab.h"

#include <xcb/xinput.h>

namespace quillo::x11 {
namespace {

/// Grabs made through XInput 2 are a list of their own, with which the core ones never collide.
bool isTakenThroughXInput(const Connection& connection, xcb_keycode_t key, std::uint32_t modifiers) {
    const auto refusals = connection.ask(
        xcb_input_xi_passive_grab_device, xcb_input_xi_passive_grab_device_reply, XCB_CURRENT_TIME,
        connection.root(), XCB_NONE, key, XCB_INPUT_DEVICE_ALL_MASTER, 1, 0, XCB_INPUT_GRAB_TYPE_KEYCODE,
        XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC, false, nullptr, &modifiers);
    xcb_input_xi_passive_ungrab_device(connection.get(), connection.root(), key, XCB_INPUT_DEVICE_ALL_MASTER,
                                       1, XCB_INPUT_GRAB_TYPE_KEYCODE, &modifiers);
    // The reply lists the modifiers that were refused, so a count above 0 means that another
    // client has the key.
    return refusals && refusals->num_modifiers > 0;
}

} // namespace

void KeyGrab::setKeys(const KeySet& keys) {
    for (std::size_t key = 0; key < keys.size(); ++key) {
        if (keys[key] && !keys_[key]) {
            keys_[key] = grab(key, XCB_MOD_MASK_ANY);
        } else if (!keys[key] && keys_[key]) {
            xcb_ungrab_key(connection_.get(), key, connection_.root(), XCB_MOD_MASK_ANY);
            keys_[key] = false;
        }
    }
    // Ungrabbing a key does not end a grab that its press has already activated.
    if (heldKey_ && !keys_[*heldKey_])
        end();
}

void KeyGrab::swallow(const xcb_generic_event_t& event) {
    // Thaws the keyboard up to the next key event, which then comes here again.
    if (awaitsAnswer(event))
        xcb_allow_events(connection_.get(), XCB_ALLOW_SYNC_KEYBOARD, XCB_CURRENT_TIME);
}

void KeyGrab::pass(const xcb_generic_event_t& event) {
    if (!awaitsAnswer(event))
        return;
    xcb_allow_events(connection_.get(), XCB_ALLOW_REPLAY_KEYBOARD, XCB_CURRENT_TIME);
    heldKey_.reset();
}

void KeyGrab::end() {
    // Without an event that waits this has no effect, and the ungrab in `drop` frees the keyboard
    // alone.
    xcb_allow_events(connection_.get(), XCB_ALLOW_REPLAY_KEYBOARD, XCB_CURRENT_TIME);
    drop();
}

void KeyGrab::drop() {
    endRequest_ = xcb_ungrab_keyboard(connection_.get(), XCB_CURRENT_TIME).sequence;
    heldKey_.reset();
}

/// An answer that nothing waits for could be taken for the answer to the next event.
bool KeyGrab::awaitsAnswer(const xcb_generic_event_t& event) {
    // The signed difference survives the counter's wraparound: event 98 against request 100 gives
    // -2, and 0xFFFFFFFE against 5 gives -7.
    const bool precedesEnd = static_cast<std::int32_t>(event.full_sequence - endRequest_) < 0;
    if (precedesEnd)
        return false;
    const xcb_keycode_t key = reinterpret_cast<const xcb_key_press_event_t&>(event).detail;
    if (typeOf(event) == XCB_KEY_RELEASE && heldKey_ == key) {
        heldKey_.reset(); // With this the server frees the keyboard by itself.
        return false;
    }
    // The first key stays the held one: with 64 down, a press of 38 changes nothing.
    heldKey_ = heldKey_.value_or(key);
    return true;
}

bool KeyGrab::isDesktopShortcut(const xcb_key_press_event_t& press) const {
    // The server tells that a combination is taken only by refusing it.
    const auto modifiers = static_cast<std::uint8_t>(press.state);
    // The cast has dropped the mouse buttons, which a key grab cannot name: 0x0104 becomes 0x04.
    if (!grab(press.detail, modifiers))
        return true;
    xcb_ungrab_key(connection_.get(), press.detail, connection_.root(), modifiers);
    return isTakenThroughXInput(connection_, press.detail, modifiers);
}

bool KeyGrab::grab(xcb_keycode_t key, std::uint16_t modifiers) const {
    // The pointer goes on while the keyboard freezes.
    return connection_.succeeded(xcb_grab_key_checked(connection_.get(), false, connection_.root(), modifiers,
                                                      key, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_SYNC));
}

} // namespace quillo::x11
