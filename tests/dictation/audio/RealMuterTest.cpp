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
    EXPECT_TRUE(server.isSpeakerMuted());
    muter.restore();
    EXPECT_FALSE(server.isSpeakerMuted());

    server.setSpeakerMuted(true);
    muter.muteIfNeeded();
    muter.restore();
    EXPECT_TRUE(server.isSpeakerMuted());
}

TEST_F(RealMuterTest, UnmutesASpeakerWhoseServerRestartedDuringTheTake) {
    muter.muteIfNeeded();
    server.stop();
    ASSERT_TRUE(waitUntil([this] { return !hasSpeaker(); }));
    server.start();
    ASSERT_TRUE(waitUntil([this] { return hasSpeaker(); }));
    ASSERT_TRUE(server.isSpeakerMuted());
    muter.restore();
    EXPECT_FALSE(server.isSpeakerMuted());
}

TEST_F(RealMuterTest, UnmutesASpeakerThatWasAwayAtTheEndOfTheTakeOnceItIsBack) {
    muter.muteIfNeeded();
    server.unplug("speaker");
    muter.restore();
    EXPECT_TRUE(hasNote());
    server.plugInSpeaker("speaker");
    EXPECT_TRUE(waitUntil([this] { return !hasNote(); }));
    EXPECT_FALSE(server.isSpeakerMuted());
}

TEST_F(RealMuterTest, UnmutesASpeakerWhoseServerHungAtTheEndOfTheTakeOnceItWakes) {
    muter.muteIfNeeded();
    server.server().sendSignal(SIGSTOP);
    muter.restore();
    EXPECT_TRUE(hasNote());
    server.server().sendSignal(SIGCONT);
    EXPECT_TRUE(waitUntil([this] { return !hasNote(); }));
    EXPECT_FALSE(server.isSpeakerMuted());
}

} // namespace
} // namespace quillo::test
