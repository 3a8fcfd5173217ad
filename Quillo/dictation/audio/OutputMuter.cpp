#include "dictation/audio/OutputMuter.h"

#include "platform/UserDefaults.h"

namespace quillo {
namespace {

constexpr const char* noteKey = "outputMutedDeviceUID";

} // namespace

OutputMuter::OutputMuter(UserDefaults& defaults, AudioSystem& audio) : defaults_(defaults), audio_(audio) {
    // An output that was away when its take ended, with its headset or the whole sound server, comes back
    // muted.
    deviceListener_ = audio.inputsChanged.connect([this] {
        if (!mutedDevice_)
            recoverAfterCrash();
    });
}

void OutputMuter::muteIfNeeded() {
    if (mutedDevice_)
        return;
    const auto device = findDevice(audio_.outputs(), &AudioDevice::id, audio_.defaultOutput().value_or(0));
    if (!device || audio_.isMuted(device->id).value_or(true))
        return;

    // The note comes first: a crash between the two must not leave a mute that nobody knows of.
    leaveNote(device->uid);
    if (audio_.setMuted(device->id, true))
        mutedDevice_ = device;
    else
        withdrawNote(device->uid);
}

void OutputMuter::restore() {
    const auto muted = std::exchange(mutedDevice_, std::nullopt);
    if (!muted)
        return;
    auto device = findDevice(audio_.outputs(), &AudioDevice::id, muted->id);
    // An output that went away and came back during the take has a new id, and the system remembers its mute.
    if (!device && !muted->uid.isEmpty())
        device = findDevice(audio_.outputs(), &AudioDevice::uid, muted->uid);
    if (device && unmute(device->id))
        withdrawNote(muted->uid);
}

void OutputMuter::recoverAfterCrash() {
    const auto uid = defaults_.get<QString>(noteKey);
    if (!uid || uid->isEmpty())
        return;
    if (const auto device = findDevice(audio_.outputs(), &AudioDevice::uid, *uid);
        device && unmute(device->id))
        defaults_.remove(noteKey);
}

/// Whether the output sounds now. A state that cannot be read is no proof of that: the system may only be
/// slow.
bool OutputMuter::unmute(DeviceID output) {
    return !audio_.isMuted(output).value_or(true) || audio_.setMuted(output, false);
}

void OutputMuter::leaveNote(const QString& uid) {
    if (uid.isEmpty())
        return;
    earlierNote_ = defaults_.get<QString>(noteKey);
    defaults_.set(noteKey, uid);
}

void OutputMuter::withdrawNote(const QString& uid) {
    if (uid.isEmpty())
        return;
    if (earlierNote_ && *earlierNote_ != uid)
        defaults_.set(noteKey, *earlierNote_);
    else
        defaults_.remove(noteKey);
}

} // namespace quillo
