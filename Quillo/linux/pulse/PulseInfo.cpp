#include "linux/pulse/PulseInfo.h"

#include <QStringList>
#include <pulse/introspect.h>

namespace quillo {
namespace {

using Transport = AudioDevice::Transport;

QString property(const pa_proplist* properties, const char* key) {
    return pa_proplist_gets(properties, key);
}

bool isEmptyJack(const pa_source_info& source) {
    return source.active_port && source.active_port->available == PA_PORT_AVAILABLE_NO;
}

/// The form factor "internal" does not tell: a desktop's sound card has it too, with nothing but jacks. What
/// tells is the port in use, which changes when a headset is plugged in.
bool isInternalMicrophone(const pa_source_info& source) {
    static const QStringList signs{"internal-mic", "internal mic", "digital microphone", "dmic"};
    const pa_source_port_info* port = source.active_port;
    const QString words = port ? QString(port->name) + ' ' + port->description : source.description;
    const auto isNamed = [&](const QString& sign) { return words.contains(sign, Qt::CaseInsensitive); };
    const bool isPluggedIn = property(source.proplist, PA_PROP_DEVICE_BUS) == "usb" &&
                             property(source.proplist, PA_PROP_DEVICE_FORM_FACTOR) != "internal";
    return std::ranges::any_of(signs, isNamed) && !isEmptyJack(source) && !isPluggedIn;
}

Transport transportOf(const pa_source_info& source) {
    if (source.monitor_of_sink != PA_INVALID_INDEX)
        return Transport::software;
    const QString bus = property(source.proplist, PA_PROP_DEVICE_BUS);
    if (bus == "bluetooth" || QString(source.name).startsWith("bluez_"))
        return Transport::bluetooth;
    if (bus.isEmpty() && !(source.flags & PA_SOURCE_HARDWARE))
        return Transport::software;
    return isInternalMicrophone(source) ? Transport::builtIn : Transport::other;
}

bool isVolumeMeter(const pa_source_output_info& stream) {
    return QString(stream.resample_method) == "peaks" ||
           property(stream.proplist, "resample.peaks") == "true";
}

/// An echo canceller or a loopback wakes up when Quillo records from it, and would be blamed on the hotkey.
bool isServersOwn(const pa_source_output_info& stream) {
    static const QStringList servers{"pulseaudio", "pipewire", "pipewire-pulse", "wireplumber"};
    return servers.contains(property(stream.proplist, PA_PROP_APPLICATION_PROCESS_BINARY));
}

} // namespace

AudioDevice describeSource(const pa_source_info& source) {
    return {.uid = source.name,
            .name = source.description,
            .transport = transportOf(source),
            .isHidden = isEmptyJack(source)};
}

AudioDevice describeSink(const pa_sink_info& sink) {
    return {.uid = sink.name, .name = sink.description};
}

std::optional<ProcessID> recordingProcess(const pa_source_output_info& stream) {
    const ProcessID pid = property(stream.proplist, PA_PROP_APPLICATION_PROCESS_ID).toInt();
    if (pid <= 0 || stream.corked || isVolumeMeter(stream) || isServersOwn(stream))
        return std::nullopt;
    return pid;
}

} // namespace quillo
