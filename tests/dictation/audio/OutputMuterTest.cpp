/*
 * Checks that the output is muted during a take and gets its sound back afterwards, even across a
 * crash. Before muting, the muter writes the device's UID to the defaults as a note, and it
 * removes the note once the output is known to sound again. The tests refuse, delay or confirm the
 * mute, and let outputs vanish or return, to see that the note lives exactly as long as it is
 * needed and that a user's own mute is kept.
 */
#include "dictation/audio/OutputMuter.h"

#include "fakes/FakeAudioSystem.h"
#include "fakes/FakeDefaults.h"
#include "support/Testing.h"

namespace quillo::test {
namespace {

constexpr DeviceID speaker = FakeAudioSystem::speaker;
constexpr DeviceID other = speaker + 1;

struct OutputMuterTest : testing::Test {
    std::optional<QString> note() const { return defaults.get<QString>("outputMutedDeviceUID"); }

    void connect(DeviceID id, const QString& uid, bool muted) {
        audio.outputDevices.push_back({id, uid});
        audio.muted[id] = muted;
        audio.defaultOutputID = id;
    }

    void disconnectAll() {
        audio.outputDevices.clear();
        audio.muted.clear();
    }

    // A fresh muter shares nothing with the first but the defaults and the audio system, as after
    // a crash, so the note is all it has to go by.
    void relaunch() { OutputMuter(defaults, audio).recoverAfterCrash(); }

    FakeDefaults defaults;
    FakeAudioSystem audio;
    OutputMuter muter{defaults, audio};
};

TEST_F(OutputMuterTest, UnmutesTheOutputThatItMutedWhateverHasBecomeTheDefault) {
    muter.muteIfNeeded();
    EXPECT_TRUE(audio.muted[speaker]);
    EXPECT_EQ(note(), "speaker");

    connect(other, "headphones", false);
    // A take is already being muted for, so the new default is left sounding and the muter still
    // remembers the speaker.
    muter.muteIfNeeded();
    EXPECT_FALSE(audio.muted[other]);
    muter.restore();
    EXPECT_FALSE(audio.muted[speaker]);
    EXPECT_FALSE(note());
}

TEST_F(OutputMuterTest, LeavesNoNoteWhenItHasMutedNothing) {
    audio.muted[speaker] = true;
    muter.muteIfNeeded();
    EXPECT_FALSE(note());
    muter.restore();
    EXPECT_TRUE(audio.muted[speaker]) << "the user's own mute";

    audio.muted.clear();
    muter.muteIfNeeded();
    EXPECT_TRUE(defaults.writtenKeys.isEmpty()) << "no mute control";

    audio.muted[speaker] = false;
    audio.refusesMuting = true;
    muter.muteIfNeeded();
    // With this order, a crash between the two steps leaves a note too many, not a muted output
    // that nobody knows of.
    EXPECT_EQ(defaults.writtenKeys.size(), 1) << "the note is written before the attempt";
    EXPECT_FALSE(note());
}

TEST_F(OutputMuterTest, AnOutputWithoutAUIDIsMutedWithoutANote) {
    connect(other, "", false);
    muter.muteIfNeeded();
    EXPECT_TRUE(audio.muted[other]);
    EXPECT_FALSE(note());
    // The muter still has the device in memory, so it can undo the mute itself; after a crash
    // there would be nothing to find it by.
    muter.restore();
    EXPECT_FALSE(audio.muted[other]);
}

TEST_F(OutputMuterTest, TheNoteStaysUntilTheOutputIsKnownToSound) {
    muter.muteIfNeeded();
    audio.refusesMuting = true;
    muter.restore();
    EXPECT_EQ(note(), "speaker");

    audio.muted.clear();
    relaunch();
    EXPECT_EQ(note(), "speaker") << "its state cannot be read";

    // refusesMuting is still set, so the note can go only because the output is read as unmuted,
    // not because of a successful write.
    audio.muted[speaker] = false;
    relaunch();
    EXPECT_FALSE(note()) << "the user has unmuted it";
}

TEST_F(OutputMuterTest, AnOutputThatTheUserUnmutedDuringTheTakeIsLeftAlone) {
    muter.muteIfNeeded();
    audio.muted[speaker] = false;
    // Any attempt to write would now fail and leave the note in place, so its absence shows that
    // restore() only looked.
    audio.refusesMuting = true;
    muter.restore();
    EXPECT_FALSE(note()) << "nothing was written to it";
}

TEST_F(OutputMuterTest, FindsAnOutputThatCameBackUnderANewID) {
    muter.muteIfNeeded();
    disconnectAll();
    // The ID differs but the UID is the same, and the UID is what the muter searches by.
    connect(other, "speaker", true);
    muter.restore();
    EXPECT_FALSE(audio.muted[other]);
    EXPECT_FALSE(note());
}

TEST_F(OutputMuterTest, TheNoteAboutAnAbsentOutputOutlastsLaunchesAndTakesOnAnother) {
    muter.muteIfNeeded();
    disconnectAll();
    muter.restore();
    relaunch();
    EXPECT_EQ(note(), "speaker");

    connect(other, "headphones", false);
    // The absent speaker is still owed an unmute, so its UID has to survive in the defaults beside
    // the new one; the relaunch below finds it there.
    muter.muteIfNeeded();
    EXPECT_EQ(note(), "headphones");
    muter.restore();

    connect(speaker, "speaker", true);
    relaunch();
    EXPECT_FALSE(audio.muted[speaker]);
    EXPECT_FALSE(note());
}

TEST_F(OutputMuterTest, TheNoteStaysUntilTheSystemHasConfirmedTheUnmute) {
    audio.holdsAnswers = true;
    muter.muteIfNeeded();
    muter.restore();
    audio.answerHeld(false);
    EXPECT_EQ(note(), "speaker") << "the system may yet carry out the mute";

    // It answers again, and has muted after all.
    audio.holdsAnswers = false;
    audio.muted[speaker] = true;
    // A change in the devices makes the muter try again what is still noted; nobody calls
    // restore() a second time.
    audio.inputsChanged.send();
    EXPECT_FALSE(audio.muted[speaker]);
    EXPECT_FALSE(note());
}

TEST_F(OutputMuterTest, AnUnmuteConfirmedDuringTheNextTakeLeavesThatTakesNote) {
    audio.holdsAnswers = true;
    muter.muteIfNeeded();
    muter.restore();
    muter.muteIfNeeded();
    // This confirms the first take's unmute while the second take is running. Both takes note the
    // same UID, so a late confirmation must not clear the note that the second one needs.
    audio.answerHeld(true);
    EXPECT_EQ(note(), "speaker");
    muter.restore();
    audio.answerHeld(true);
    EXPECT_FALSE(audio.muted[speaker]);
    EXPECT_FALSE(note());
}

} // namespace
} // namespace quillo::test
