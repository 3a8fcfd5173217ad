/*
 * Checks how input devices are listed for the user and how one is chosen for recording. Both
 * functions work on the same seven fake devices, which differ in transport, in being hidden, and
 * in having a missing name, a missing UID or a duplicate one. The listing depends on the system
 * default and the selected UID; the choice depends on the preference, the preferred UID, the lid
 * and the system default.
 */
#include "dictation/audio/InputDevices.h"

#include "fakes/FakeAudioSystem.h"
#include "fakes/FakeMachine.h"
#include "support/Testing.h"

#include <QStringList>

namespace quillo::test {
namespace {

using testing::ElementsAre;
using Transport = AudioDevice::Transport;

struct InputDevicesTest : testing::Test {
    // Numbering starts at 1 because 0 stands for no device in the capture's start().
    enum : DeviceID { usb = 1, headset, builtIn, filter, hidden, twin, anonymous };

    InputDevicesTest() {
        audio.inputDevices = {{usb, "usb", "USB"},
                              {headset, "headset", "", Transport::bluetooth},
                              {builtIn, "built-in", "Built-in", Transport::builtIn},
                              {filter, "filter", "Filter", Transport::software},
                              {hidden, "hidden", "Hidden", Transport::other, true},
                              {twin, "filter", "Twin"},
                              {anonymous, "", "Anonymous"}};
        audio.defaultInputID = usb;
    }

    QStringList listed(bool includeVirtual, const QString& selectedUID = "") {
        QStringList names;
        for (const InputDevice& device : listInputDevices(audio, includeVirtual, selectedUID))
            names.append(device.name);
        return names;
    }

    FakeAudioSystem audio;
    FakeMachine machine;
};

TEST_F(InputDevicesTest, ListsEachUIDOnceBuiltInFirstAndVirtualOnesOnlyWhenAskedForOrInUse) {
    EXPECT_THAT(listed(false), ElementsAre("Built-in", "USB", "headset"));
    EXPECT_THAT(listed(true), ElementsAre("Built-in", "USB", "headset", "Filter", "Hidden"));
    EXPECT_THAT(listed(false, "hidden"), ElementsAre("Built-in", "USB", "headset", "Hidden"));
    // A virtual device that is the system default counts as in use and is listed without being
    // selected.
    audio.defaultInputID = filter;
    EXPECT_THAT(listed(false), ElementsAre("Built-in", "USB", "headset", "Filter"));
}

TEST_F(InputDevicesTest, ChoosesByPreferenceTransportAndLid) {
    struct Case {
        QString preferredUID;
        bool preferBuiltIn;
        bool isLidOpen;
        DeviceID chosen;
    };
    // An absent UID counts as no preference. A closed lid rules out the built-in microphone even
    // when it was asked for by UID, and the default, usb, steps in. A Bluetooth headset yields to
    // preferBuiltIn, whereas the software filter is taken whenever it is preferred.
    const std::vector<Case> cases{{"", true, true, builtIn},
                                  {"", true, false, usb},
                                  {"", false, true, usb},
                                  {"absent", true, true, builtIn},
                                  {"filter", true, true, filter},
                                  {"filter", true, false, filter},
                                  {"headset", true, true, builtIn},
                                  {"headset", true, false, usb},
                                  {"headset", false, true, headset},
                                  {"built-in", false, true, builtIn},
                                  {"built-in", false, false, usb},
                                  {"built-in", true, false, usb}};
    for (const Case& each : cases) {
        machine.lidOpen = each.isLidOpen;
        EXPECT_EQ(chooseInputDevice(audio, machine, each.preferBuiltIn, each.preferredUID), each.chosen)
            << "case " << &each - cases.data();
    }

    machine.lidOpen = true;
    audio.unplug(builtIn);
    EXPECT_EQ(chooseInputDevice(audio, machine, true, ""), usb);
    audio.defaultInputID.reset();
    // Other inputs are still connected, but without a built-in one or a default none of them is
    // picked at random.
    EXPECT_FALSE(chooseInputDevice(audio, machine, true, ""));
}

} // namespace
} // namespace quillo::test
