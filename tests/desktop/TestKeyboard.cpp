/*
 * Feeds key and button events into the X server through XTEST and reads back which keys are down.
 * The constructor settles which kind of event and which device the keys use; `press`, `release`
 * and `tap` then go through `send`, which waits for the server's verdict and throws if it refuses.
 */
#include "desktop/TestKeyboard.h"

#include "linux/x11/Keymap.h"

#include <xcb/xinput.h>
#include <xcb/xtest.h>

#include <stdexcept>

namespace quillo::test {

TestKeyboard::TestKeyboard(Device device) {
    if (device == Device::xtest)
        return;
    // XTEST acts for any device when it is given the input extension's kind of event.
    deviceID_ = x11::findInputDevice(connection_, "Xvfb keyboard").value();
    // The server assigns extension event numbers at run time, so the type is counted from the
    // extension's first event.
    pressType_ =
        xcb_get_extension_data(connection_.get(), &xcb_input_id)->first_event + XCB_INPUT_DEVICE_KEY_PRESS;
}

void TestKeyboard::press(PhysicalKey key) const {
    send(pressType_, static_cast<std::uint8_t>(key), deviceID_);
}

void TestKeyboard::release(PhysicalKey key) const {
    // In the core protocol and in the input extension alike, the release type directly follows the
    // press type.
    send(pressType_ + 1, static_cast<std::uint8_t>(key), deviceID_);
}

void TestKeyboard::tap(std::initializer_list<PhysicalKey> keys) const {
    for (const PhysicalKey key : keys)
        press(key);
    // For {leftControl, c} the order is Control down, c down, c up, Control up, so the modifier
    // covers the whole keystroke.
    for (auto key = std::rbegin(keys); key != std::rend(keys); ++key)
        release(*key);
}

void TestKeyboard::click(std::uint8_t button) const {
    send(XCB_BUTTON_PRESS, button, 0);
    send(XCB_BUTTON_RELEASE, button, 0);
}

std::vector<int> TestKeyboard::keysDown() const {
    const x11::KeySet keys = x11::keysDown(connection_);
    std::vector<int> codes;
    for (int code = 0; code < 256; ++code) {
        if (keys[code])
            codes.push_back(code);
    }
    return codes;
}

void TestKeyboard::send(std::uint8_t type, std::uint8_t detail, std::uint8_t device) const {
    if (!connection_.succeeded(xcb_test_fake_input_checked(connection_.get(), type, detail, XCB_CURRENT_TIME,
                                                           XCB_NONE, 0, 0, device)))
        throw std::runtime_error("the display refused an input event");
}

} // namespace quillo::test
