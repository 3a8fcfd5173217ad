/*
 * Passes PulseAudio records to describeSource and recordingProcess and checks the transport, the
 * hidden flag and the process ID derived from them. Each record combines a property list parsed
 * from text with fields set in the test.
 */
#include "linux/pulse/PulseInfo.h"

#include "support/Testing.h"

#include <pulse/introspect.h>

// Ports exist only on real sound cards, so these records are written by hand.

namespace quillo::test {
namespace {

using Transport = AudioDevice::Transport;

// The records only borrow the list's pointer, so the returned owner has to be kept until they have
// been used.
auto properties(const char* text) {
    return std::unique_ptr<pa_proplist, void (*)(pa_proplist*)>(pa_proplist_from_string(text),
                                                                pa_proplist_free);
}

TEST(PulseInfo, OnlyALaptopsInternalMicrophoneIsBuiltIn) {
    constexpr const char* onBoard = "device.bus=pci device.form_factor=internal";
    constexpr int unknown = PA_PORT_AVAILABLE_UNKNOWN;
    constexpr int empty = PA_PORT_AVAILABLE_NO;
    const auto port = [](const char* name, const char* description, int available) {
        return pa_source_port_info{.name = name, .description = description, .available = available};
    };
    // Built in takes both an on-board bus and a port that looks internal and is not reported
    // empty. The third case differs from the first in its availability and is no longer built in;
    // the same port name on USB is not either.
    const std::vector<std::tuple<const char*, pa_source_port_info, Transport>> cases{
        {onBoard, port("analog-input-internal-mic", "内部话筒", unknown), Transport::builtIn},
        {"device.bus=pci", port("[In] Mic1", "Digital Microphone", unknown), Transport::builtIn},
        {onBoard, port("analog-input-internal-mic", "Internal Microphone", empty), Transport::other},
        {onBoard, port("analog-input-front-mic", "Front Microphone", empty), Transport::other},
        {onBoard, port("analog-input-mic", "Microphone", unknown), Transport::other},
        {onBoard, port("analog-input-headset-mic", "Headset", PA_PORT_AVAILABLE_YES), Transport::other},
        {"device.bus=usb", port("analog-input-internal-mic", "Microphone", unknown), Transport::other},
        {"device.bus=bluetooth", port("headset-input", "Headset", unknown), Transport::bluetooth}};
    // The case is copied because active_port needs a pointer to a port that is not const.
    for (auto [text, activePort, transport] : cases) {
        const auto list = properties(text);
        pa_source_info source{.name = "input",
                              .monitor_of_sink = PA_INVALID_INDEX,
                              .flags = PA_SOURCE_HARDWARE,
                              .proplist = list.get(),
                              .active_port = &activePort};
        SCOPED_TRACE(std::string(text) + ' ' + activePort.name);
        EXPECT_EQ(describeSource(source).transport, transport);
        EXPECT_EQ(describeSource(source).isHidden, activePort.available == empty);
        // Sink 0 is a valid index, unlike PA_INVALID_INDEX, so the source is now a monitor, and
        // that outweighs its bus and port.
        source.monitor_of_sink = 0;
        EXPECT_EQ(describeSource(source).transport, Transport::software);
    }
}

TEST(PulseInfo, PipeWiresMetersAndPlumbingAreNotRecordingPrograms) {
    // The second case is a level meter, known by resample.peaks, and the last has an ID that is
    // not a number.
    const std::vector<std::pair<const char*, std::optional<ProcessID>>> cases{
        {"application.process.id=7 application.process.binary=chat", 7},
        {"application.process.id=7 resample.peaks=true", std::nullopt},
        {"application.process.id=7 application.process.binary=pipewire", std::nullopt},
        {"application.process.id=unknown", std::nullopt}};
    for (const auto& [text, process] : cases) {
        const auto list = properties(text);
        // All cases share this resample method, so it cannot be what excludes a program: the first
        // still yields 7.
        EXPECT_EQ(recordingProcess({.resample_method = "PipeWire", .proplist = list.get()}), process) << text;
    }
}

} // namespace
} // namespace quillo::test
