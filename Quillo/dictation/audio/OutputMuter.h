#pragma once

#include "platform/AudioSystem.h"

namespace quillo {

class UserDefaults;

/// Silences the speaker for a take. It only ever unmutes what it muted itself, and keeps a note of that in
/// the user defaults for as long as it does, so that a crash does not leave the user without sound. Every
/// failure is silent. Main thread.
class OutputMuter {
public:
    OutputMuter(UserDefaults& defaults, AudioSystem& audio);

    /// Mutes the default output, unless it is muted already.
    void muteIfNeeded();

    /// Undoes `muteIfNeeded`. What cannot be undone now is tried again when devices come or go, and at the
    /// next launch.
    void restore();

    /// At launch: unmutes the output that an earlier run's note names.
    void recoverAfterCrash();

private:
    bool unmute(DeviceID output);
    void leaveNote(const QString& uid);
    void withdrawNote(const QString& uid);

    UserDefaults& defaults_;
    AudioSystem& audio_;
    std::optional<AudioDevice> mutedDevice_;

    /// The note about another output that is still waiting to be unmuted, set aside for the take.
    std::optional<QString> earlierNote_;

    Cancellable deviceListener_;
};

} // namespace quillo
