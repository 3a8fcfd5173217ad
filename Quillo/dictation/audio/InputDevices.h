#pragma once

#include "platform/AudioSystem.h"

#include <QString>

#include <optional>
#include <vector>

// Questions about microphones. Each asks the system afresh and none fails: what cannot be read is absent.
// Main thread.

namespace quillo {

class Machine;

/// A microphone as it is offered to the user.
struct InputDevice {
    DeviceID id = 0;
    QString uid;
    QString name; ///< The UID when the device has no name.

    bool operator==(const InputDevice&) const = default;
};

/// The first input with this UID. An empty UID names none.
std::optional<DeviceID> inputDeviceID(AudioSystem& audio, const QString& uid);

std::optional<DeviceID> builtInInputDeviceID(AudioSystem& audio);
std::optional<QString> audioDeviceName(AudioSystem& audio, DeviceID input);
bool isBluetooth(AudioSystem& audio, DeviceID input);

/// One entry for each UID, built-in microphones first. Without `includeVirtual`, a software or hidden device
/// is listed only when it is the system's default or the selected one.
std::vector<InputDevice> listInputDevices(AudioSystem& audio, bool includeVirtual,
                                          const QString& selectedUID);

/// The input for a user who has chosen none: the built-in microphone, when that is preferred and the lid is
/// open, otherwise the system's default.
std::optional<DeviceID> autoInputDeviceID(AudioSystem& audio, Machine& machine, bool preferBuiltIn);

/// The input to record from. The automatic choice stands in for a preferred device that is absent, that is
/// under a closed lid or, with `preferBuiltIn`, that is a Bluetooth one.
std::optional<DeviceID> chooseInputDevice(AudioSystem& audio, Machine& machine, bool preferBuiltIn,
                                          const QString& preferredUID);

} // namespace quillo
