#include "desktop/TestKeyboard.h"

#include <xcb/xinput.h>
#include <xcb/xtest.h>

#include <stdexcept>

namespace quillo::test {
namespace {

std::uint8_t findDevice(const x11::Connection& connection, std::string_view name) {
    const auto devices =
        connection.ask(xcb_input_xi_query_device, xcb_input_xi_query_device_reply, XCB_INPUT_DEVICE_ALL);
    if (!devices)
        throw std::runtime_error("there is no display to type on");
    for (auto device = xcb_input_xi_query_device_infos_iterator(devices.get()); device.rem > 0;
         xcb_input_xi_device_info_next(&device)) {
        if (name == std::string_view(xcb_input_xi_device_info_name(device.data), device.data->name_len))
            return device.data->deviceid;
    }
    throw std::runtime_error("the display has no " + std::string(name));
}

} // namespace

TestKeyboard::TestKeyboard(Device device) {
    if (device == Device::xtest)
        return;
    // XTEST acts for any device when it is given the input extension's kind of event.
    deviceID_ = findDevice(connection_, "Xvfb keyboard");
    pressType_ =
        xcb_get_extension_data(connection_.get(), &xcb_input_id)->first_event + XCB_INPUT_DEVICE_KEY_PRESS;
}

void TestKeyboard::press(PhysicalKey key) const {
    send(pressType_, static_cast<std::uint8_t>(key), deviceID_);
}

void TestKeyboard::release(PhysicalKey key) const {
    send(pressType_ + 1, static_cast<std::uint8_t>(key), deviceID_);
}

void TestKeyboard::tap(std::initializer_list<PhysicalKey> keys) const {
    for (const PhysicalKey key : keys)
        press(key);
    for (auto key = std::rbegin(keys); key != std::rend(keys); ++key)
        release(*key);
}

void TestKeyboard::click(std::uint8_t button) const {
    send(XCB_BUTTON_PRESS, button, 0);
    send(XCB_BUTTON_RELEASE, button, 0);
}

std::vector<int> TestKeyboard::keysDown() const {
    const auto keymap = connection_.ask(xcb_query_keymap, xcb_query_keymap_reply);
    std::vector<int> codes;
    for (int code = 0; code < 256; ++code) {
        if (keymap->keys[code / 8] & (1 << code % 8))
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
