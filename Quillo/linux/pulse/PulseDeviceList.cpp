/*
 * Looks devices up in one reading of the server's list, and carries ids over from the reading
 * before.
 */
#include "linux/pulse/PulseDeviceList.h"

namespace quillo {

std::vector<AudioDevice> PulseDeviceList::descriptions() const {
    std::vector<AudioDevice> described(devices.size());
    std::ranges::transform(devices, described.begin(), &PulseDevice::description);
    return described;
}

std::optional<DeviceID> PulseDeviceList::defaultDevice() const {
    const auto device = findDevice(descriptions(), &AudioDevice::uid, defaultName);
    return device ? std::optional(device->id) : std::nullopt;
}

std::optional<PulseDevice> PulseDeviceList::find(DeviceID id) const {
    const auto found =
        std::ranges::find(devices, id, [](const PulseDevice& device) { return device.description.id; });
    return found == devices.end() ? std::nullopt : std::optional(*found);
}

void PulseDeviceList::assignIDs(const PulseDeviceList& earlier, DeviceID& lastID) {
    for (PulseDevice& device : devices) {
        const auto known = std::ranges::find(earlier.devices, device.index, &PulseDevice::index);
        // The index alone is not enough, since another device may have taken it, so the uid must
        // match too.
        const bool isKnown =
            known != earlier.devices.end() && known->description.uid == device.description.uid;
        // Counting up first keeps 0 from a new device: with `lastID` at 4, a known device keeps
        // its 2 and a new one gets 5.
        device.description.id = isKnown ? known->description.id : ++lastID;
    }
}

} // namespace quillo
