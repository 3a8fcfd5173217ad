#pragma once

#include "base/Result.h"
#include "base/Signal.h"
#include "platform/ProcessID.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace quillo {

/// Names a device while it is present. Never 0, and never reused for another device.
using DeviceID = std::uint32_t;

struct AudioDevice {
    enum class Transport {
        other,
        builtIn, ///< A laptop's internal microphone.
        bluetooth,
        software, ///< A monitor, a filter or a combination of other devices.
    };

    DeviceID id = 0;
    QString uid;  ///< Stays the same when the device comes back. Empty when unknown.
    QString name; ///< Empty when unknown.
    Transport transport = Transport::other;
    bool isHidden = false; ///< Not worth offering, such as a jack with nothing in it.

    bool operator==(const AudioDevice&) const = default;
};

/// The first device whose field has this value: `findDevice(audio.inputs(), &AudioDevice::uid, uid)`.
template <typename Value>
std::optional<AudioDevice> findDevice(const std::vector<AudioDevice>& devices, Value AudioDevice::*field,
                                      const Value& value) {
    const auto found = std::ranges::find(devices, value, field);
    return found == devices.end() ? std::nullopt : std::optional(*found);
}

/// Why a recording could not be started.
struct OpenFailure {
    bool isDeviceGone = false;
    QString reason; ///< The step that failed and its status.
};

/// A running recording from one device. Once it is destroyed its handler is not running and never runs again.
class InputStream {
public:
    virtual ~InputStream() = default;

    virtual double sampleRate() const = 0;

    /// The device it really records from; none once that is gone. One that the system has yet to start
    /// counts as on its device.
    virtual std::optional<DeviceID> currentDevice() const = 0;

    /// Set once the system has refused to start it after all.
    virtual std::optional<OpenFailure> refusal() const = 0;
};

/// Microphones and speakers. No call but `recordingProcesses` waits for the system: devices are known from
/// what it last announced, and requests go out without waiting for the answer. Without a link to the system
/// the results are empty or a failure. Main thread unless said otherwise.
class AudioSystem {
public:
    static constexpr std::size_t largestBlock = 4096; ///< In frames.

    /// Mono samples at the stream's rate, valid during the call. Runs on the system's audio thread and must
    /// not block.
    using BlockHandler = std::function<void(std::span<const float> block, double sampleRate)>;

    /// Runs on the main thread with whether the system has carried the request out; false also when the link
    /// went or the system did not answer in time.
    using Answer = std::function<void(bool isDone)>;

    virtual ~AudioSystem() = default;

    /// The devices that can record, in the system's order.
    virtual std::vector<AudioDevice> inputs() = 0;

    /// None without a microphone, also where the system then falls back on the speaker's own sound.
    virtual std::optional<DeviceID> defaultInput() = 0;

    /// The stream stays on this device whatever becomes the default. It returns before the system has started
    /// the stream; a later refusal shows in `InputStream::refusal`.
    virtual Result<std::unique_ptr<InputStream>, OpenFailure> openInput(DeviceID device,
                                                                        BlockHandler handler) = 0;

    virtual std::vector<AudioDevice> outputs() = 0;
    virtual std::optional<DeviceID> defaultOutput() = 0;

    /// As the system last said, or as last asked while that request is on its way. None when that cannot be
    /// told, or the output has no mute control.
    virtual std::optional<bool> isMuted(DeviceID output) = 0;

    /// Whether the request went out; only then is there an `answer`, exactly one unless the audio system is
    /// destroyed first. A request whose answer is false may still be carried out later.
    virtual bool setMuted(DeviceID output, bool muted, Answer answer) = 0;

    /// The processes that are recording, Quillo included and volume meters left out; none when that cannot
    /// be told. Any thread.
    virtual std::optional<std::vector<ProcessID>> recordingProcesses() = 0;

    /// The list of inputs or the default input has changed, or a system that did not answer does so again.
    Signal<> inputsChanged;
};

} // namespace quillo
