/*
 * Checks the contention probe against real recording streams while its own clock is moved by hand.
 * The first snapshot is taken with nobody recording; then the app's recorder, a separate recording
 * program and a volume meter are started in real time, and the clock jumps over the checks. Only
 * the separate program may be reported.
 */
#include "dictation/audio/MicContentionProbe.h"
#include "dictation/audio/RealServerFixture.h"
#include "fakes/FakeWorkspace.h"
#include "fakes/ManualScheduler.h"

#include <pulse/pulseaudio.h>

namespace quillo::test {
namespace {

using testing::ElementsAre;

/// Listens to the peaks of the default input as a mixer's level bar does, in the name of the given process.
class VolumeMeter {
public:
    explicit VolumeMeter(ProcessID pid) {
        // The loop's thread runs beside the test, and libpulse objects may be touched only with
        // its lock held.
        const std::scoped_lock lock(loop_);
        connection_.connectAndWait();
        const pa_sample_spec peaks{.format = PA_SAMPLE_FLOAT32NE, .rate = 25, .channels = 1};
        pa_proplist* properties = pa_proplist_new();
        // The stream really belongs to the test process. Without a foreign ID it would pass as the
        // app's own and be left out for that reason, not for being a meter.
        pa_proplist_setf(properties, PA_PROP_APPLICATION_PROCESS_ID, "%d", pid);
        pa_stream* stream =
            pa_stream_new_with_proplist(connection_.context(), "meter", &peaks, nullptr, properties);
        pa_proplist_free(properties);
        // Peak detection makes the server send peaks, here 25 a second, in place of the sound
        // itself.
        pa_stream_connect_record(stream, nullptr, nullptr, PA_STREAM_PEAK_DETECT);
        pa_stream_unref(stream); // The connection keeps it.
    }

private:
    PulseLoop loop_;
    PulseConnection connection_{loop_, [] {}};
};

using RealProbeTest = RealServerFixture;

TEST_F(RealProbeTest, NamesAnotherRecorderButNeitherQuilloNorAVolumeMeter) {
    // The probe's own clock stands still while the others start.
    ManualScheduler clock;
    FakeWorkspace workspace;
    MicContentionProbe probe(clock, audio, workspace);
    ConflictingProcesses found;
    probe.onResult = [&](HotkeyChoice, const ConflictingProcesses& processes) { found = processes; };
    ASSERT_TRUE(audio.defaultInput());
    probe.probe(HotkeyChoice::fn);
    // Takes the first snapshot now, so that whatever starts below counts as new.
    clock.runPending();

    ASSERT_TRUE(recorder.start());
    const ChildProcess parec("parec", {"--device=microphone"});
    const ProcessID mixer = 1;
    const VolumeMeter meter(mixer);
    // All three get a name, since a process without one would be skipped anyway and prove nothing.
    workspace.processNames = {{parec.pid(), "parec"}, {mixer, "mixer"}, {getpid(), "quillo"}};
    ASSERT_TRUE(waitUntil([this] { return server.recordingStreamCount() == 3; }));

    // Real time stood still for the probe until all three streams were open, so both checks at 600
    // and 1600 ms see them.
    clock.advance(1600ms);
    EXPECT_THAT(found, ElementsAre(ConflictingProcess{parec.pid(), "parec", "parec"}));
}

} // namespace
} // namespace quillo::test
