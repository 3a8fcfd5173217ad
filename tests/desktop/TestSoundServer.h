#pragma once

#include "base/Samples.h"
#include "desktop/ChildProcess.h"

#include <QTemporaryDir>

#include <map>
#include <memory>

namespace quillo::test {

/// A private pulseaudio. PULSE_SERVER names it while it exists, also while it is stopped.
/// What is played into the sink "room" is heard by the source "microphone", a USB one and the default input;
/// otherwise the room is digitally silent. The sink "speaker" is the default output. As on a desktop, the
/// server remembers a device's mute when the device, or the server itself, comes back.
class TestSoundServer {
public:
    static constexpr const char* usualFormat = "format=s16le rate=48000 channels=2";

    /// The format is that of the room and its microphones, in the server's own words.
    explicit TestSoundServer(QString format = usualFormat);

    /// `start` brings it back with the devices it first had.
    void stop();
    void start();
    ChildProcess& server() { return *server_; }

    /// Returns once the samples have been heard, and runs the event loop meanwhile.
    void play(SampleSpan samples);

    /// Returns at once. The samples are heard for as long as the result is held.
    [[nodiscard]] std::unique_ptr<ChildProcess> startPlaying(SampleSpan samples);

    /// The properties are `key=value` pairs, separated by spaces.
    void plugInMicrophone(const QString& name, const QString& properties = "device.bus=usb");
    void plugInSpeaker(const QString& name); ///< It becomes the default output.
    void unplug(const QString& name);
    void setDefaultInput(const QString& name);

    bool isSpeakerMuted();
    void setSpeakerMuted(bool muted);

    /// How many streams programs have open to record.
    int recordingStreamCount();

private:
    void loadModule(const QString& device, const QStringList& module);

    const QString format_;
    const QTemporaryDir folder_;
    const ScopedVariable address_;
    std::optional<ChildProcess> server_;
    std::optional<ChildProcess> silence_;
    std::map<QString, QString> modules_; ///< Their numbers, by the name of the device.
    int clipCount_ = 0;
};

} // namespace quillo::test
