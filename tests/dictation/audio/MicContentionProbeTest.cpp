/*
 * Checks the probe that follows a hotkey press and finds out whether other processes start
 * recording because of it. It takes a first snapshot of the recording processes, compares later
 * snapshots with it, and reports once through onResult, with an empty list if the hotkey is clear.
 * The fixture scripts who is recording over stretches of manual time, so each test can place a
 * process before, between or at the checks.
 */
#include "dictation/audio/MicContentionProbe.h"

#include "fakes/FakeAudioSystem.h"
#include "fakes/FakeWorkspace.h"
#include "fakes/ManualScheduler.h"
#include "support/Testing.h"

#include <unistd.h>

namespace quillo::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

struct MicContentionProbeTest : testing::Test {
    MicContentionProbeTest() {
        // Process 7 is missing here on purpose, to stand for one whose name cannot be found.
        workspace.processNames = {
            {1, "old"},    {2, "brief"},           {3, "zoom"},         {4, "chat"}, {5, "coreaudiod"},
            {6, "helper"}, {8, "gnome-sound-rec"}, {getpid(), "quillo"}};
        // Linux cuts a process name to 15 characters, so the full program name has to come from
        // elsewhere.
        workspace.programNames = {{8, "gnome-sound-recorder"}};
        workspace.applications = {{3, "org.example.meeting", "Meeting"}, {6, "com.apple.helper", "Helper"}};
        probe.onResult = [this](HotkeyChoice hotkey, const ConflictingProcesses& found) {
            results.emplace_back(hotkey, found);
        };
    }

    // Sets who is recording first and lets the time pass afterwards, so the checks that fall due
    // in that stretch see this set.
    void record(std::optional<std::vector<ProcessID>> processes, Duration duration) {
        audio.recorders = std::move(processes);
        scheduler.advance(duration);
    }

    ManualScheduler scheduler;
    FakeAudioSystem audio;
    FakeWorkspace workspace;
    MicContentionProbe probe{scheduler, audio, workspace};
    std::vector<std::pair<HotkeyChoice, ConflictingProcesses>> results;
};

TEST_F(MicContentionProbeTest, ReportsWhatBeganRecordingAfterThePressAndWasSeenAtACheck) {
    probe.probe(HotkeyChoice::rightOption);
    // The first snapshot is taken in this stretch, so process 1 counts as recording before the
    // press and is not reported.
    record({{1}}, 200ms);
    record({{1, 2}}, 399ms);
    // Covers 599 to 600 ms, where the first check falls. It sees 4, whereas 2 has come and gone
    // between the snapshots.
    record({{1, 4}}, 1ms);
    record({{1, 3, 5, 6, 7, 8, getpid()}}, 999ms);
    EXPECT_THAT(results, IsEmpty());
    // Reaches 1600 ms, when the result is due. Of the processes now recording, 5, 6, the nameless
    // 7 and the test's own are left out.
    scheduler.advance(1ms);
    EXPECT_THAT(results,
                ElementsAre(Pair(HotkeyChoice::rightOption,
                                 ConflictingProcesses{{3, "Meeting", "zoom"},
                                                      {4, "chat", "chat"},
                                                      {8, "gnome-sound-recorder", "gnome-sound-rec"}})));
}

TEST_F(MicContentionProbeTest, ClearsTheHotkeyOnlyWhenNothingAtAllWasRecording) {
    probe.probe(HotkeyChoice::fn);
    record({{1}}, 2s);
    // An earlier recorder is no conflict, but it could hide one, so the probe stays silent instead
    // of clearing the hotkey.
    EXPECT_THAT(results, IsEmpty());

    probe.probe(HotkeyChoice::fn);
    record({{getpid()}}, 2s);
    EXPECT_THAT(results, ElementsAre(Pair(HotkeyChoice::fn, IsEmpty())));
}

TEST_F(MicContentionProbeTest, AFailedSnapshotEndsTheProbe) {
    probe.probe(HotkeyChoice::fn);
    record({{1}}, 100ms);
    record(std::nullopt, 900ms);
    // The time for a result passes with a new recorder present, yet the probe has already ended at
    // the failed check.
    record({{4}}, 1s);
    EXPECT_THAT(results, IsEmpty());
}

TEST_F(MicContentionProbeTest, ANewerProbeOvertakesOneWhoseResultIsOnItsWay) {
    const std::string queue = "com.tarnwick.quillo.mic-probe";
    // With its queue held, the first probe's work piles up past its due time and runs only after
    // the second probe has begun.
    scheduler.holdQueue(queue);
    probe.probe(HotkeyChoice::fn);
    scheduler.advance(2s);
    probe.probe(HotkeyChoice::rightControl);
    scheduler.releaseQueue(queue);
    scheduler.advance(2s);
    EXPECT_THAT(results, ElementsAre(Pair(HotkeyChoice::rightControl, IsEmpty())));
}

} // namespace
} // namespace quillo::test
