#include "linux/x11/Keystrokes.h"

#include <xcb/xtest.h>

#include <algorithm>

namespace quillo::x11 {

void Keystrokes::release(xcb_keycode_t key) {
    send(XCB_KEY_RELEASE, key);
}

void Keystrokes::tap(const std::vector<xcb_keycode_t>& keys) {
    std::ranges::for_each(keys, [this](xcb_keycode_t key) { send(XCB_KEY_PRESS, key); });
    std::for_each(keys.rbegin(), keys.rend(), [this](xcb_keycode_t key) { release(key); });
}

bool Keystrokes::isOwn(std::uint32_t sequence, xcb_keycode_t key) {
    // An event bears the number of the request that the server was carrying out, or had carried out last.
    std::erase_if(sent_, [sequence](const Sent& sent) { return sent.sequence < sequence; });
    return std::erase(sent_, Sent{sequence, key}) > 0;
}

void Keystrokes::send(std::uint8_t type, xcb_keycode_t key) {
    const auto request =
        xcb_test_fake_input(connection_.get(), type, key, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    sent_.push_back({request.sequence, key});
}

} // namespace quillo::x11
