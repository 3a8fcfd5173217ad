/*
 * Answers questions about microphones by searching the system's current list of inputs, and keeps
 * no state between calls. The choice of a device runs in steps: chooseInputDevice looks up the
 * preferred UID and tests whether it is usable, and otherwise hands over to autoInputDeviceID,
 * which tries the built-in microphone and ends with the system's default. The result can still be
 * empty when there is no default.
 */
#include "dictation/audio/InputDevices.h"

#include "platform/Machine.h"

#include <set>

namespace quillo {
namespace {

using Transport = AudioDevice::Transport;

std::optional<DeviceID> idOf(const std::optional<AudioDevice>& device) {
    return device ? std::optional(device->id) : std::nullopt;
}

} // namespace

std::optional<DeviceID> inputDeviceID(AudioSystem& audio, const QString& uid) {
    // Devices may report an empty UID, so searching for one could match an unrelated device.
    return uid.isEmpty() ? std::nullopt : idOf(findDevice(audio.inputs(), &AudioDevice::uid, uid));
}

std::optional<DeviceID> builtInInputDeviceID(AudioSystem& audio) {
    return idOf(findDevice(audio.inputs(), &AudioDevice::transport, Transport::builtIn));
}

std::optional<QString> audioDeviceName(AudioSystem& audio, DeviceID input) {
    const auto device = findDevice(audio.inputs(), &AudioDevice::id, input);
    return device && !device->name.isEmpty() ? std::optional(device->name) : std::nullopt;
}

bool isBluetooth(AudioSystem& audio, DeviceID input) {
    const auto device = findDevice(audio.inputs(), &AudioDevice::id, input);
    return device && device->transport == Transport::bluetooth;
}

std::vector<InputDevice> listInputDevices(AudioSystem& audio, bool includeVirtual,
                                          const QString& selectedUID) {
    const auto defaultInput = audio.defaultInput();
    std::set<QString> seen;
    std::vector<InputDevice> listed;
    std::vector<InputDevice> external;
    for (const AudioDevice& device : audio.inputs()) {
        // The first device with a UID wins, as in inputDeviceID. The UID is noted before the
        // virtual check below, so a later duplicate of a skipped device is skipped as well.
        if (device.uid.isEmpty() || !seen.insert(device.uid).second)
            continue;
        const bool isVirtual = device.transport == Transport::software || device.isHidden;
        const bool isInUse = device.id == defaultInput || device.uid == selectedUID;
        if (isVirtual && !includeVirtual && !isInUse)
            continue;
        // Two groups put built-in devices first and keep the system's order within each: headset,
        // built-in, USB becomes built-in, headset, USB.
        auto& group = device.transport == Transport::builtIn ? listed : external;
        group.push_back({device.id, device.uid, device.name.isEmpty() ? device.uid : device.name});
    }
    listed.insert(listed.end(), external.begin(), external.end());
    return listed;
}

std::optional<DeviceID> autoInputDeviceID(AudioSystem& audio, Machine& machine, bool preferBuiltIn) {
    const auto builtIn = preferBuiltIn && machine.isLidOpen() ? builtInInputDeviceID(audio) : std::nullopt;
    return builtIn ? builtIn : audio.defaultInput();
}

std::optional<DeviceID> chooseInputDevice(AudioSystem& audio, Machine& machine, bool preferBuiltIn,
                                          const QString& preferredUID) {
    const auto preferred = inputDeviceID(audio, preferredUID);
    // Without a built-in microphone the last comparison is against an empty value and therefore
    // true, so a closed lid rules out nothing. If the preferred and the built-in device are both
    // 5, a closed lid rejects 5 and the automatic choice then goes to the default.
    const bool isUsable = preferred && !(preferBuiltIn && isBluetooth(audio, *preferred)) &&
                          (machine.isLidOpen() || preferred != builtInInputDeviceID(audio));
    return isUsable ? preferred : autoInputDeviceID(audio, machine, preferBuiltIn);
}

} // namespace quillo
