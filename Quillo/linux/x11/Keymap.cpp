/*
 * Answers questions about a keyboard device in two ways. The free functions ask the X server for
 * its present state at each call, while Keymap copies the device's layouts once and answers from
 * that. Its constructor walks the key codes and fills tables for symbols, roles and layout
 * switching, which the lookups then read without a round trip, so a change of layout needs a new
 * Keymap. Without an answer from the server the results are simply empty.
 */
#include "linux/x11/Keymap.h"

#include <QHashFunctions>
#include <xcb/xinput.h>
#include <xkbcommon/xkbcommon-x11.h>

#include <algorithm>
#include <span>

namespace quillo::x11 {
namespace {

// A right-hand modifier sets two flags, its own and the one for either side, so a check for plain
// control holds for this key too.
constexpr KeyRole rightControl{Key::rightControl, Modifier::rightControl | Modifier::control, true};
constexpr KeyRole rightOption{Key::rightOption, Modifier::rightOption | Modifier::option, true};
constexpr KeyRole rightCommand{Key::rightCommand, Modifier::rightCommand | Modifier::command, true};

// Shift_L to Hyper_R also spans Control, Caps Lock, Meta, Alt and Super, and the ISO range spans
// AltGr's ISO_Level3_Shift. The last two symbols lie outside both.
bool isModifier(xkb_keysym_t symbol) {
    return (symbol >= XKB_KEY_Shift_L && symbol <= XKB_KEY_Hyper_R) ||
           (symbol >= XKB_KEY_ISO_Lock && symbol <= XKB_KEY_ISO_Level5_Lock) ||
           symbol == XKB_KEY_Mode_switch || symbol == XKB_KEY_Num_Lock;
}

/// The symbol decides, so that remapped keys are followed. Failing that the position does: layouts make
/// AltGr, Compose and more of the right-hand modifiers.
KeyRole roleOf(xkb_keysym_t symbol, std::string_view position) {
    switch (symbol) {
    case XKB_KEY_Escape: return {Key::escape};
    case XKB_KEY_XF86Fn:
    case XKB_KEY_XF86WakeUp: return {Key::fn, Modifier::fn, true};
    case XKB_KEY_Control_R: return rightControl;
    case XKB_KEY_Alt_R: return rightOption;
    case XKB_KEY_Super_R: return rightCommand;
    case XKB_KEY_Control_L: return {Key::other, Modifier::control, true};
    case XKB_KEY_Alt_L: return {Key::other, Modifier::option, true};
    case XKB_KEY_Super_L: return {Key::other, Modifier::command, true};
    default: break;
    }
    // A key at RALT that gives ISO_Level3_Shift matches no case above and still becomes
    // rightOption; one remapped to Control_R has already returned.
    if (position == "RCTL")
        return rightControl;
    if (position == "RALT")
        return rightOption;
    if (position == "RWIN")
        return rightCommand;
    return {.isModifier = isModifier(symbol)};
}

// Exactly one symbol counts; a level with none or several gives NoSymbol. If the key has fewer
// layouts than asked for, xkbcommon brings the number back into range, so such a key appears in
// each layout's table.
xkb_keysym_t symbolOf(xkb_keymap& keymap, xkb_keycode_t key, xkb_layout_index_t layout,
                      xkb_level_index_t level = 0) {
    const xkb_keysym_t* symbols = nullptr;
    return xkb_keymap_key_get_syms_by_level(&keymap, key, layout, level, &symbols) == 1 ? *symbols
                                                                                        : XKB_KEY_NoSymbol;
}

} // namespace

KeySet keysDown(const Connection& connection) {
    KeySet keys;
    if (const auto reply = connection.ask(xcb_query_keymap, xcb_query_keymap_reply)) {
        // One bit per key, lowest first: key 37 is bit 5 of byte 4.
        for (std::size_t key = 0; key < keys.size(); ++key)
            keys[key] = (reply->keys[key / 8] >> key % 8 & 1) != 0;
    }
    return keys;
}

std::vector<xcb_keycode_t> modifierKeys(const Connection& connection, std::uint8_t mask,
                                        const KeySet& candidates) {
    std::vector<xcb_keycode_t> keys;
    const auto mapping = connection.ask(xcb_get_modifier_mapping, xcb_get_modifier_mapping_reply);
    // Bit n of the mask stands for row n: Control, mask 4, is row 2. Rows are padded with key code
    // 0, which is no key. A modifier without a candidate is left out of the result.
    for (std::size_t bit = 0; mapping && bit < 8; ++bit) {
        const std::size_t count = mapping->keycodes_per_modifier;
        const std::span row(xcb_get_modifier_mapping_keycodes(mapping.get()) + bit * count, count);
        const auto found =
            std::ranges::find_if(row, [&](xcb_keycode_t key) { return key != 0 && candidates[key]; });
        if ((mask >> bit & 1) != 0 && found != row.end())
            keys.push_back(*found);
    }
    return keys;
}

std::optional<std::uint16_t> findInputDevice(const Connection& connection, std::string_view name) {
    const auto devices =
        connection.ask(xcb_input_xi_query_device, xcb_input_xi_query_device_reply, XCB_INPUT_DEVICE_ALL);
    if (!devices)
        return std::nullopt;
    for (auto device = xcb_input_xi_query_device_infos_iterator(devices.get()); device.rem > 0;
         xcb_input_xi_device_info_next(&device)) {
        if (name == std::string_view(xcb_input_xi_device_info_name(device.data), device.data->name_len))
            return device.data->deviceid;
    }
    return std::nullopt;
}

Keymap::Keymap(const Connection& connection, std::int32_t device) {
    const std::unique_ptr<xkb_context, decltype(&xkb_context_unref)> context(
        xkb_context_new(XKB_CONTEXT_NO_DEFAULT_INCLUDES), xkb_context_unref);
    if (!context || !connection.isOpen())
        return;
    const std::unique_ptr<xkb_keymap, decltype(&xkb_keymap_unref)> keymap(
        xkb_x11_keymap_new_from_device(context.get(), connection.get(), device, XKB_KEYMAP_COMPILE_NO_FLAGS),
        xkb_keymap_unref);
    if (!keymap)
        return;

    layouts_.resize(xkb_keymap_num_layouts(keymap.get()));
    for (xkb_keycode_t key = 0; key < roles_.size(); ++key) {
        for (xkb_layout_index_t layout = 0; layout < layouts_.size(); ++layout)
            layouts_[layout][key] = symbolOf(*keymap, key, layout);
        // Roles follow the first layout alone, so switching layouts does not change them. A key
        // code without a name keeps the default role.
        if (const char* position = xkb_keymap_key_get_name(keymap.get(), key))
            roles_[key] = roleOf(symbolOf(*keymap, key, 0), position);
        // Where Ctrl+Shift switches layouts, Control_L can carry ISO_Next_Group on its second
        // level, which is level 1 here. KeyRouter::paste asks for this before it presses the two
        // together.
        const xkb_keysym_t combined = symbolOf(*keymap, key, 0, 1);
        layoutSwitches_[key] = combined == XKB_KEY_ISO_Next_Group || combined == XKB_KEY_ISO_Prev_Group;
    }
}

KeySet Keymap::keysFor(KeyCode keyCode) const {
    KeySet keys;
    for (std::size_t key = 0; key < keys.size(); ++key)
        keys[key] = roles_[key].keyCode == keyCode;
    return keys;
}

ModifierFlags Keymap::flagsOf(const KeySet& keys) const {
    ModifierFlags flags = 0;
    for (std::size_t key = 0; key < keys.size(); ++key)
        flags |= keys[key] ? roles_[key].flags : 0;
    return flags;
}

std::optional<xcb_keycode_t> Keymap::keyGiving(xkb_keysym_t symbol, xkb_layout_index_t layout) const {
    const auto search = [symbol](const Layout& keys) -> std::optional<xcb_keycode_t> {
        const auto* found = std::ranges::find(keys, symbol);
        return found == keys.end() ? std::nullopt : std::optional<xcb_keycode_t>(found - keys.begin());
    };
    auto key = layout < layouts_.size() ? search(layouts_[layout]) : std::nullopt;
    for (auto other = layouts_.begin(); !key && other != layouts_.end(); ++other)
        key = search(*other);
    return key;
}

// A Layout is an array of 32-bit numbers without padding, so equal tables hash alike. keyGiving
// reads no other member.
std::size_t Keymap::fingerprint() const {
    return qHashBits(layouts_.data(), layouts_.size() * sizeof(Layout));
}

} // namespace quillo::x11
