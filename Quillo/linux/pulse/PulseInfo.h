#pragma once

#include "platform/AudioSystem.h"

struct pa_sink_info;
struct pa_source_info;
struct pa_source_output_info;

// What the sound server's records mean to Quillo, in PulseAudio's terms and in PipeWire's.

namespace quillo {

/// Neither fills in the id.
AudioDevice describeSource(const pa_source_info& source);
AudioDevice describeSink(const pa_sink_info& sink);

/// The program that records through this stream. None for a volume meter, a paused stream and the server's
/// own plumbing.
std::optional<ProcessID> recordingProcess(const pa_source_output_info& stream);

} // namespace quillo
