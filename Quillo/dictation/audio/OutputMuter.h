#pragma once

#include "base/Lifetime.h"
#include "platform/AudioSystem.h"

namespace quillo {

class UserDefaults;

/// Silences the speaker for a take. It only ever unmutes what it muted itself, and keeps a note of that in
/// the user defaults until the system has confirmed the unmute, so that neither a crash nor a system that
/// carries out a mute late leaves the user without sound. It never waits for the system. Every failure is
/// silent. Main thread.
class OutputMuter {
public:
    OutputMuter(UserDefaults& defaults, AudioSystem& audio);

    /// Mutes the default output, unless it is muted already.
    void muteIfNeeded();

    /// Undoes `muteIfNeeded`. What cannot be undone, or is not confirmed, is tried again when devices come or
    /// go, when the system answers again after a pause, and at the next launch.
    void restore();

    /// At launch: unmutes the output that an earlier run's note names.
    void recoverAfterCrash();

private:
    void unmute(DeviceID output, std::function<void()> sounds);
    bool request(DeviceID output, bool muted, const std::function<void(bool isDone)>& answered);
    void leaveNote(const QString& uid);
    void withdrawNote(const QString& uid);

    UserDefaults& defaults_;
    AudioSystem& audio_;
    std::optional<AudioDevice> mutedDevice_;

    /// The note about another output that is still waiting to be unmuted, set aside for the take.
    std::optional<QString> earlierNote_;

    int unanswered_ = 0; ///< Requests that the system has yet to answer.

    Cancellable deviceListener_;
    Lifetime lifetime_;
};

} // namespace quillo
