/*
 * Runs a private pulseaudio whose null sink "room" stands for the air between a loudspeaker and
 * the microphones. `play` and `startPlaying` write samples to a file and let pacat play it into
 * the room; microphones are remapped from the room's monitor, so they hear it. `start` brings up
 * the server, then a constant stream of silence, then the devices, and can be called again after
 * `stop`. Devices are added and removed as pulseaudio modules through pactl.
 */
#include "desktop/TestSoundServer.h"

#include "support/WaitUntil.h"

#include <QFile>

#include <stdexcept>

namespace quillo::test {
namespace {

QString pactl(const QStringList& arguments) {
    return run("pactl", arguments).trimmed();
}

} // namespace

TestSoundServer::TestSoundServer(QString format)
    : format_(std::move(format)), address_("PULSE_SERVER", "unix:" + folder_.filePath("socket")) {
    start();
}

void TestSoundServer::start() {
    server_.emplace("pulseaudio",
                    QStringList{"-n", "--daemonize=no", "--use-pid-file=no", "--exit-idle-time=-1",
                                "--realtime=no", "--high-priority=no", "--load=module-device-restore",
                                "--load=module-null-sink sink_name=room norewinds=1 " + format_,
                                "--load=module-native-protocol-unix auth-anonymous=1 socket=" +
                                    folder_.filePath("socket")},
                    ChildProcess::Environment{{"PULSE_RUNTIME_PATH", folder_.path()},
                                              {"PULSE_STATE_PATH", folder_.path()}});
    // The process runs before its socket answers, so pactl is asked until it gets through; the
    // later calls rely on that.
    if (!waitUntil([] { return ChildProcess("pactl", {"info"}).waitForExit() == 0; }))
        throw std::runtime_error("pulseaudio did not start: " + server_->errors().toStdString());

    // An idle null sink works in blocks of 50 ms, and of 2 s if it may rewind. A microphone is prompter.
    silence_.emplace("pacat", QStringList{"--device=room", "--raw", "--latency-msec=20", "/dev/zero"});
    // The stream of zeros must be connected before a microphone is used, because it is what keeps
    // the room working in short blocks.
    if (!waitUntil([] { return !pactl({"list", "short", "sink-inputs"}).isEmpty(); }))
        throw std::runtime_error("pacat did not start: " + silence_->errors().toStdString());

    plugInMicrophone("microphone");
    setDefaultInput("microphone");
    plugInSpeaker("speaker");
}

void TestSoundServer::stop() {
    // The folder outlives both processes. It holds the socket path and the server's state, which
    // is how a mute survives until the next `start`.
    server_.reset();
    silence_.reset();
}

void TestSoundServer::play(SampleSpan samples) {
    const auto player = startPlaying(samples);
    // The limit grows with the clip: ten seconds of samples may take 70 s before the wait ends.
    if (player->waitForExit(60s + samples.size() / speechSampleRate * 1s) != 0)
        throw std::runtime_error("pacat failed: " + player->errors().toStdString());
}

std::unique_ptr<ChildProcess> TestSoundServer::startPlaying(SampleSpan samples) {
    // The number gives a clip its own file, so that players running at the same time do not
    // overwrite each other's samples.
    QFile clip(folder_.filePath(QString("clip-%1").arg(++clipCount_)));
    clip.open(QIODevice::WriteOnly);
    clip.write(reinterpret_cast<const char*>(samples.data()), static_cast<qint64>(samples.size_bytes()));
    // Closing flushes the samples, so pacat finds the whole clip when it opens the file.
    clip.close();
    return std::make_unique<ChildProcess>(
        "pacat", QStringList{"--device=room", "--raw", "--format=float32ne", "--channels=1",
                             QString("--rate=%1").arg(speechSampleRate), clip.fileName()});
}

void TestSoundServer::plugInMicrophone(const QString& name, const QString& properties) {
    loadModule(name, {"module-remap-source", "master=room.monitor", "source_name=" + name, format_,
                      QString("source_properties=\"device.description=%1 %2\"").arg(name, properties)});
}

void TestSoundServer::plugInSpeaker(const QString& name) {
    loadModule(name, {"module-null-sink", "sink_name=" + name});
    pactl({"set-default-sink", name});
}

void TestSoundServer::loadModule(const QString& device, const QStringList& module) {
    // `load-module` prints the number of the new module, and `unplug` needs that number. Plugging
    // in the same name again replaces the stored one.
    modules_[device] = pactl(QStringList{"load-module"} + module);
}

void TestSoundServer::unplug(const QString& name) {
    // `at` throws for a device that was never plugged in.
    pactl({"unload-module", modules_.at(name)});
}

void TestSoundServer::setDefaultInput(const QString& name) {
    pactl({"set-default-source", name});
}

bool TestSoundServer::isSpeakerMuted() {
    return pactl({"get-sink-mute", "speaker"}) == "Mute: yes";
}

void TestSoundServer::setSpeakerMuted(bool muted) {
    pactl({"set-sink-mute", "speaker", muted ? "1" : "0"});
}

int TestSoundServer::recordingStreamCount() {
    // A remapped microphone itself holds a recording stream on the room's monitor. That one
    // belongs to the remap module, so counting by the native protocol's driver leaves just the
    // streams of client programs.
    return static_cast<int>(pactl({"list", "short", "source-outputs"}).count("protocol-native.c"));
}

} // namespace quillo::test
