/*
 * Runs the muter against a real sound server, where commands and their effects are asynchronous
 * and the server can restart, hang or lose its speaker. The tests therefore wait for a state and
 * do not expect it at once. They follow two things side by side: whether the server has the
 * speaker muted, and whether the muter still holds its note, which must outlast any moment at
 * which the unmute could not be carried out.
 */
#include "dictation/audio/OutputMuter.h"
#include "dictation/audio/RealServerFixture.h"
#include "fakes/FakeDefaults.h"

#include <csignal>

namespace quillo::test {
namespace {

struct RealMuterTest : RealServerFixture {
    bool hasSpeaker() {
        return findDevice(audio.outputs(), &AudioDevice::uid, QString("speaker")).has_value();
    }

    bool hasNote() const { return defaults.contains("outputMutedDeviceUID"); }

    FakeDefaults defaults;
    OutputMuter muter{defaults, audio};
};

TEST_F(RealMuterTest, MutesForATakeAndKeepsTheUsersOwnMute) {
    muter.muteIfNeeded();
    EXPECT_TRUE(waitUntil([this] { return server.isSpeakerMuted(); }));
    muter.restore();
    EXPECT_TRUE(waitUntil([this] { return !server.isSpeakerMuted() && !hasNote(); }));

    server.setSpeakerMuted(true);
    // The muter sees the mute through its own connection, which learns of it later than the
    // server. Going on too early, it would take the speaker for unmuted and remove the user's mute
    // at the end.
    ASSERT_TRUE(waitUntil([this] { return audio.isMuted(audio.defaultOutput().value()) == true; }));
    muter.muteIfNeeded();
    muter.restore();
    // The speaker is muted already, so waiting for that would prove nothing; a wrong unmute needs
    // time to arrive.
    letTimePass(100ms);
    EXPECT_TRUE(server.isSpeakerMuted());
}

TEST_F(RealMuterTest, UnmutesASpeakerWhoseServerRestartedDuringTheTake) {
    muter.muteIfNeeded();
    ASSERT_TRUE(waitUntil([this] { return server.isSpeakerMuted(); }));
    server.stop();
    // Without this wait, the next one could be satisfied by the old speaker, before its loss was
    // noticed.
    ASSERT_TRUE(waitUntil([this] { return !hasSpeaker(); }));
    server.start();
    ASSERT_TRUE(waitUntil([this] { return hasSpeaker(); }));
    // The restarted server brings the speaker back muted, so the unmute below has something to
    // undo.
    ASSERT_TRUE(server.isSpeakerMuted());
    muter.restore();
    EXPECT_TRUE(waitUntil([this] { return !server.isSpeakerMuted(); }));
}

TEST_F(RealMuterTest, UnmutesASpeakerThatWasAwayAtTheEndOfTheTakeOnceItIsBack) {
    muter.muteIfNeeded();
    ASSERT_TRUE(waitUntil([this] { return server.isSpeakerMuted(); }));
    server.unplug("speaker");
    ASSERT_TRUE(waitUntil([this] { return !hasSpeaker(); }));
    muter.restore();
    EXPECT_TRUE(hasNote());
    server.plugInSpeaker("speaker");
    // The note goes only after the unmute is confirmed, so the speaker can be checked directly
    // afterwards.
    EXPECT_TRUE(waitUntil([this] { return !hasNote(); }));
    EXPECT_FALSE(server.isSpeakerMuted());
}

TEST_F(RealMuterTest, UnmutesASpeakerWhoseServerHungAtTheEndOfTheTakeOnceItWakes) {
    muter.muteIfNeeded();
    // The signal follows the mute at once, so the server may or may not have carried it out before
    // it freezes.
    server.server().sendSignal(SIGSTOP);
    muter.restore();
    EXPECT_TRUE(hasNote());
    server.server().sendSignal(SIGCONT);
    EXPECT_TRUE(waitUntil([this] { return !hasNote(); }));
    EXPECT_FALSE(server.isSpeakerMuted());
}

/// The server stops answering before the mute reaches it, and for longer than an answer is waited for. When
/// it wakes it carries the mute out, and nothing but the note is left to undo it.
TEST_F(RealMuterTest, AMuteThatAHungServerCarriesOutLateIsUndoneOnceItAnswersAgain) {
    PulseAudioSystem impatient(scheduler, 1s);
    // Separate defaults keep the fixture's own muter from acting on this note.
    FakeDefaults ownDefaults;
    OutputMuter late(ownDefaults, impatient);
    const auto hasNote = [&] { return ownDefaults.contains("outputMutedDeviceUID"); };
    for (const bool endsWhileHung : {true, false}) {
        // In the second round this also waits until the connection has recovered from the first
        // hang.
        ASSERT_TRUE(waitUntil([&] { return impatient.defaultOutput().has_value(); }));
        server.server().sendSignal(SIGSTOP);
        late.muteIfNeeded();
        // Longer than the 1 s that this audio system was given, so the mute has been given up here
        // while it still waits at the server.
        letTimePass(1500ms);
        if (endsWhileHung)
            late.restore();
        EXPECT_TRUE(hasNote());
        server.server().sendSignal(SIGCONT);
        if (!endsWhileHung) {
            // The take ends only after the late mute has happened and the outputs are visible
            // again, so that restore() meets a muted speaker it can reach.
            ASSERT_TRUE(waitUntil([&] { return server.isSpeakerMuted() && !impatient.outputs().empty(); }))
                << "the late mute";
            late.restore();
        }
        EXPECT_TRUE(waitUntil([&] { return !server.isSpeakerMuted() && !hasNote(); }));
        // A mute carried out after the unmute would show up in this time.
        letTimePass(500ms);
        EXPECT_FALSE(server.isSpeakerMuted());
    }
}

} // namespace
} // namespace quillo::test
