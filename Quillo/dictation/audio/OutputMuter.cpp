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

    // The note comes first: a crash between the two must not leave a mute that nobody knows of. Once the
    // request is out, the system may carry it out whenever it answers, so the note stays until it has
    // confirmed the unmute; a mute that it refused is found sounding at the end of the take.
    leaveNote(device->uid);
    if (request(device->id, true, [](bool) {}))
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
    if (device)
        unmute(device->id, [this, uid = muted->uid] { withdrawNote(uid); });
}

void OutputMuter::recoverAfterCrash() {
    const auto uid = defaults_.get<QString>(noteKey);
    if (!uid || uid->isEmpty())
        return;
    if (const auto device = findDevice(audio_.outputs(), &AudioDevice::uid, *uid))
        unmute(device->id, [this, uid = *uid] {
            if (defaults_.get<QString>(noteKey) == uid)
                defaults_.remove(noteKey);
        });
}

/// Calls `sounds` once the output is known to sound, unless another take has muted something meanwhile.
/// A state that cannot be read is no proof of that: the system may only be slow.
void OutputMuter::unmute(DeviceID output, std::function<void()> sounds) {
    const auto isMuted = audio_.isMuted(output);
    if (!isMuted)
        return;
    if (!*isMuted && unanswered_ == 0) {
        sounds();
        return;
    }
    request(output, false, [this, sounds = std::move(sounds)](bool isDone) {
        // Until every request has been answered, one of them may yet be carried out.
        if (isDone && unanswered_ == 0 && !mutedDevice_)
            sounds();
    });
}

bool OutputMuter::request(DeviceID output, bool muted, const std::function<void(bool isDone)>& answered) {
    ++unanswered_;
    const bool isSent = audio_.setMuted(output, muted, lifetime_.guard([this, answered](bool isDone) {
        --unanswered_;
        answered(isDone);
    }));
    if (!isSent)
        --unanswered_;
    return isSent;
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
