#pragma once

#include "platform/AudioSystem.h"

namespace quillo {

/// A source or a sink of the sound server.
struct PulseDevice {
    AudioDevice description;
    std::uint32_t index = 0; ///< The server's number for it, which a restarted server gives out again.
    std::uint32_t sampleRate = 0;
    QString monitoredSink; ///< The name of the sink whose sound this source carries, if it is a monitor.
    bool isMuted = false;  ///< For a sink.
};

/// The server's sources, or its sinks, at one moment.
struct PulseDeviceList {
    std::vector<PulseDevice> devices;
    QString defaultName;

    std::vector<AudioDevice> descriptions() const;
    std::optional<DeviceID> defaultDevice() const;
    std::optional<PulseDevice> find(DeviceID id) const;

    /// A device that was in the earlier list keeps its id; each of the others takes the one after `lastID`.
    void assignIDs(const PulseDeviceList& earlier, DeviceID& lastID);
};

} // namespace quillo
