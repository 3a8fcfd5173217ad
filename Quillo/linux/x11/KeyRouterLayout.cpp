#include "linux/x11/KeyRouter.h"

#include <xkbcommon/xkbcommon-x11.h>

// The header names a field after a C++ keyword.
#define explicit explicit_
#include <xcb/xkb.h>
#undef explicit

namespace quillo::x11 {
namespace {

void selectLayoutEvents(const Connection& connection) {
    constexpr auto changes = XCB_XKB_EVENT_TYPE_NEW_KEYBOARD_NOTIFY | XCB_XKB_EVENT_TYPE_MAP_NOTIFY;
    // Of the state only the group: the modifiers would wake Quillo at every capital letter.
    const xcb_xkb_select_events_details_t details{.affectState = XCB_XKB_STATE_PART_GROUP_STATE,
                                                  .stateDetails = XCB_XKB_STATE_PART_GROUP_STATE};
    xcb_xkb_select_events_aux(connection.get(), XCB_XKB_ID_USE_CORE_KBD,
                              changes | XCB_XKB_EVENT_TYPE_STATE_NOTIFY, 0, changes,
                              XCB_XKB_MAP_PART_KEY_SYMS, XCB_XKB_MAP_PART_KEY_SYMS, &details);
}

/// Otherwise the server makes up a release before each repeat, and a held Fn would seem to be tapped.
void askForPlainRepeats(const Connection& connection) {
    constexpr auto flag = XCB_XKB_PER_CLIENT_FLAG_DETECTABLE_AUTO_REPEAT;
    connection.ask(xcb_xkb_per_client_flags, xcb_xkb_per_client_flags_reply, XCB_XKB_ID_USE_CORE_KBD, flag,
                   flag, 0, 0, 0);
}

} // namespace

bool KeyRouter::setUpXkb() {
    if (!xkb_x11_setup_xkb_extension(connection_.get(), XKB_X11_MIN_MAJOR_XKB_VERSION,
                                     XKB_X11_MIN_MINOR_XKB_VERSION, XKB_X11_SETUP_XKB_EXTENSION_NO_FLAGS,
                                     nullptr, nullptr, &xkbEventType_, nullptr))
        return false;
    askForPlainRepeats(connection_);
    selectLayoutEvents(connection_);
    coreKeyboard_ = xkb_x11_get_core_keyboard_device_id(connection_.get());
    keymap_ = Keymap(connection_, coreKeyboard_);
    xtestKeyboard_ = findInputDevice(connection_, "Virtual core XTEST keyboard").value_or(coreKeyboard_);
    xtestKeymap_ = Keymap(connection_, xtestKeyboard_);
    return true;
}

void KeyRouter::handleKeyboardChange(const xcb_generic_event_t& event) {
    // All of XKB's events begin alike.
    const auto& change = reinterpret_cast<const xcb_xkb_state_notify_event_t&>(event);
    if (change.xkbType == XCB_XKB_STATE_NOTIFY)
        return observers_.onLayoutSwitched();
    if (change.deviceID == xtestKeyboard_)
        xtestKeymap_ = Keymap(connection_, xtestKeyboard_);
    if (change.deviceID == coreKeyboard_) {
        keymap_ = Keymap(connection_, coreKeyboard_);
        update();
    }
}

xkb_layout_index_t KeyRouter::activeLayout() const {
    const auto state = connection_.ask(xcb_xkb_get_state, xcb_xkb_get_state_reply, XCB_XKB_ID_USE_CORE_KBD);
    return state ? state->group : 0;
}

/// No modifier key is pressed for this. Like any keystroke of Quillo's, it goes to the server in one write.
void KeyRouter::tapWithLockedModifiers(xcb_keycode_t key, std::uint8_t modifiers) {
    const auto lock = [&](std::uint8_t locked) {
        xcb_xkb_latch_lock_state(connection_.get(), XCB_XKB_ID_USE_CORE_KBD, modifiers, locked, false, 0, 0,
                                 false, 0);
    };
    lock(modifiers);
    keystrokes_.tap({key});
    lock(0);
}

QString KeyRouter::inputSourceID() const {
    return QString("%1/%2").arg(xtestKeymap_.fingerprint()).arg(activeLayout());
}

std::optional<xcb_keycode_t> KeyRouter::keyTyping(char32_t character) const {
    return xtestKeymap_.keyGiving(xkb_utf32_to_keysym(character), activeLayout());
}

} // namespace quillo::x11
