#pragma once

#include "linux/x11/Connection.h"

#include <initializer_list>

namespace quillo::test {

/// Keys by their X key codes, named after what they are on a US keyboard.
enum class PhysicalKey : std::uint8_t {
    escape = 9,
    q = 24,
    enter = 36,
    leftControl = 37,
    a = 38,
    leftShift = 50,
    c = 54,
    v = 55,
    capsLock = 66,
    numLock = 77,
    rightControl = 105,
    insert = 118,
    rightAlt = 108,
    rightSuper = 134,
    fn = 151,
};

/// The user's hands on the test display. Each call returns once the server has the event.
class TestKeyboard {
public:
    enum class Device {
        hardware, ///< The server's own keyboard, a device apart from the one that Quillo types on.
        xtest,    ///< The same device as Quillo's, as with a remote desktop.
    };

    explicit TestKeyboard(Device device = Device::hardware);

    void press(PhysicalKey key) const;
    void release(PhysicalKey key) const;

    /// Presses the keys in order and releases them in reverse.
    void tap(std::initializer_list<PhysicalKey> keys) const;
    void tap(PhysicalKey key) const { tap({key}); }

    /// Button 1 is the left one; 4 and 5 are the wheel.
    void click(std::uint8_t button = 1) const;

    /// The key codes that the server takes to be down.
    std::vector<int> keysDown() const;

private:
    void send(std::uint8_t type, std::uint8_t detail, std::uint8_t device) const;

    const x11::Connection connection_;
    std::uint8_t deviceID_ = 0;
    std::uint8_t pressType_ = XCB_KEY_PRESS;
};

} // namespace quillo::test
