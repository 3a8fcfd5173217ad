/*
 * Drives PulseAudioSystem against a real sound server that the tests plug devices into, stop,
 * restart or freeze with SIGSTOP. Announcements and mute answers are delivered through the
 * ManualScheduler, so waits for them call runPending in their loop, and reconnecting by timer
 * needs advance. Recorded blocks arrive without the scheduler. The fixture waits for the first
 * announcement before each test, so its tests start with the devices known.
 */
#include "linux/pulse/PulseAudioSystem.h"

#include "desktop/TestSoundServer.h"
#include "fakes/ManualScheduler.h"
#include "support/Testing.h"
#include "support/WaitUntil.h"

#include <atomic>
#include <csignal>
#include <stdexcept>

namespace quillo::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Transport = AudioDevice::Transport;

/// The server is real, but the clock for reconnecting is not.
struct PulseAudioSystemTest : testing::Test {
    std::optional<AudioDevice> input(const QString& uid) {
        return findDevice(audio.inputs(), &AudioDevice::uid, uid);
    }

    // The stream records for as long as the caller keeps the result; dropping it closes the
    // stream.
    auto open(DeviceID device) {
        return audio.openInput(device, [this](SampleSpan block, double) { frames += block.size(); });
    }

    /// Asks nothing of the audio system meanwhile.
    bool isAnnounced() {
        // Only announcements made after this call count. News that an earlier runPending has
        // already delivered is missed, so call this right after the change.
        const int before = announcements;
        return waitUntil([&] {
            scheduler.runPending();
            return announcements > before;
        });
    }

    // The last runPending delivers what the loss has queued, so that it is not taken for later
    // news. A failed ASSERT leaves only this helper, not the test that called it.
    void stopServer() {
        server.stop();
        ASSERT_TRUE(waitUntil([this] { return audio.inputs().empty(); }));
        scheduler.runPending();
    }

    /// The answer to the request, or none when it was not sent.
    std::optional<bool> mute(DeviceID output, bool muted) {
        std::optional<bool> answer;
        // A request that was not sent gives no value, which differs from one that was sent and
        // answered with false.
        if (!audio.setMuted(output, muted, [&](bool isDone) { answer = isDone; }))
            return std::nullopt;
        if (!waitUntil(
                [&] {
                    scheduler.runPending();
                    return answer.has_value();
                },
                60s))
            throw std::runtime_error("the mute was never answered");
        return answer;
    }

    // This waits for the first announcement, without which a test could ask for devices that are
    // not listed yet.
    void SetUp() override { ASSERT_TRUE(isAnnounced()); }

    // The order of the members matters: the server runs before audio connects to it, and the
    // subscription, being last, ends before the counter and the audio system go.
    TestSoundServer server{"format=s24le rate=44100 channels=4"};
    ManualScheduler scheduler;
    PulseAudioSystem audio{scheduler};
    // It is atomic because it grows while the test is waiting, without the scheduler being run.
    std::atomic<std::size_t> frames = 0;
    int announcements = 0;
    Cancellable subscription = audio.inputsChanged.connect([this] { ++announcements; });
};

TEST_F(PulseAudioSystemTest, FollowsTheDevicesAndNeverReusesAnID) {
    const AudioDevice microphone = input("microphone").value();
    EXPECT_EQ(microphone.transport, Transport::other);
    EXPECT_EQ(input("room.monitor").value().transport, Transport::software);
    EXPECT_EQ(audio.defaultInput(), microphone.id);

    server.plugInMicrophone("headset", "device.bus=bluetooth");
    ASSERT_TRUE(isAnnounced());
    const AudioDevice headset = input("headset").value();
    EXPECT_EQ(headset.transport, Transport::bluetooth);
    // The whole record is compared, ID included, so a new device must not disturb those already
    // there.
    EXPECT_EQ(input("microphone"), microphone);

    server.unplug("headset");
    ASSERT_TRUE(isAnnounced());
    EXPECT_TRUE(open(headset.id).error().isDeviceGone);

    // The new server gives the microphone the index that it had before.
    stopServer();
    server.start();
    // The clock is not advanced here, so asking again and again has to be enough to bring the
    // devices back.
    ASSERT_TRUE(waitUntil([this] { return input("microphone").has_value(); }));
    EXPECT_GT(input("microphone").value().id, headset.id);
}

TEST_F(PulseAudioSystemTest, AStreamStaysOnItsDeviceAndEndsWithIt) {
    const DeviceID microphone = audio.defaultInput().value();
    const auto stream = open(microphone).value();
    EXPECT_EQ(stream->sampleRate(), 44100);
    ASSERT_TRUE(waitUntil([this] { return frames > 0; }));

    // The new default has to be announced, but a running stream stays with the device it was
    // opened on.
    server.setDefaultInput("room.monitor");
    ASSERT_TRUE(isAnnounced());
    EXPECT_NE(audio.defaultInput(), microphone);
    EXPECT_EQ(stream->currentDevice(), microphone);

    server.unplug("microphone");
    EXPECT_TRUE(waitUntil([&] { return !stream->currentDevice(); }));
    // The stream object is still held here, yet the server must have no recording left.
    EXPECT_EQ(server.recordingStreamCount(), 0);
}

TEST_F(PulseAudioSystemTest, TheSpeakersMonitorDoesNotStandInForAMissingMicrophone) {
    const auto defaultBecomes = [this](const QString& uid) {
        return waitUntil([&] { return audio.defaultInput() == input(uid).value().id; });
    };
    server.unplug("microphone");
    ASSERT_TRUE(waitUntil([this] { return !input("microphone"); }));
    // This confirms the premise: the server itself has fallen back to the speaker's monitor, and
    // audio must report no default instead.
    ASSERT_EQ(run("pactl", {"get-default-source"}).trimmed(), "speaker.monitor");
    EXPECT_EQ(audio.defaultInput(), std::nullopt);

    // Neither of these comes about by itself: somebody wants it so.
    server.setDefaultInput("room.monitor");
    EXPECT_TRUE(defaultBecomes("room.monitor"));
    // With a webcam present the server has a real microphone to offer, so the speaker's monitor
    // can be the default only by choice, and is accepted.
    server.plugInMicrophone("webcam");
    server.setDefaultInput("speaker.monitor");
    EXPECT_TRUE(defaultBecomes("speaker.monitor"));
}

TEST_F(PulseAudioSystemTest, RecordingAndMutingAreNoNewsAndNothingIsPolled) {
    const int before = announcements;
    const DeviceID speaker = audio.defaultOutput().value();
    // The stream is a temporary that closes at the end of this statement; the count of 0 below
    // relies on it.
    EXPECT_TRUE(open(audio.defaultInput().value()));
    EXPECT_EQ(mute(speaker, true), true);
    EXPECT_TRUE(server.isSpeakerMuted());
    EXPECT_EQ(audio.isMuted(speaker), true);
    EXPECT_EQ(server.recordingStreamCount(), 0);
    // Any announcement still queued is delivered first, or the comparison below could not notice
    // it.
    scheduler.runPending();
    EXPECT_EQ(announcements, before);
    EXPECT_EQ(scheduler.timerCount(), 0);
}

TEST_F(PulseAudioSystemTest, WithoutAServerEverythingIsAbsentUntilItReconnectsByItself) {
    const DeviceID microphone = audio.defaultInput().value();
    const DeviceID speaker = audio.defaultOutput().value();
    const auto stream = open(microphone).value();
    stopServer();

    EXPECT_FALSE(stream->currentDevice());
    EXPECT_FALSE(audio.defaultInput());
    EXPECT_THAT(audio.outputs(), IsEmpty());
    EXPECT_TRUE(open(microphone).error().isDeviceGone);
    EXPECT_FALSE(audio.isMuted(speaker));
    // The result is an optional, so this asks for no answer at all; an optional holding false
    // would fail.
    EXPECT_FALSE(mute(speaker, true));
    EXPECT_FALSE(audio.recordingProcesses());

    // Attempts after 1, 2, 4, 8 and 16 s, and then every 16 s.
    scheduler.advance(31s + 16s);
    server.start();
    // The attempts so far end at 1 + 2 + 4 + 8 + 16 + 16 = 47 s, and the next is due at 63 s.
    // After 15 s more there must be no new client; the following second brings it.
    scheduler.advance(15s);
    EXPECT_EQ(run("pactl", {"list", "short", "clients"}).count("protocol-native.c"), 2) << "pacat and pactl";
    scheduler.advance(1s);
    ASSERT_TRUE(waitUntil([this] { return audio.recordingProcesses().has_value(); }));
    EXPECT_TRUE(input("microphone"));
}

TEST_F(PulseAudioSystemTest, AHungServerIsNotWaitedForAndItsRequestsGoOnWhenItWakes) {
    const DeviceID microphone = audio.defaultInput().value();
    const DeviceID speaker = audio.defaultOutput().value();
    std::vector<bool> answers;
    const auto answer = [&](bool isDone) { answers.push_back(isDone); };

    // A stopped process keeps its connections open but answers nothing, which is unlike a server
    // that has quit.
    server.server().sendSignal(SIGSTOP);
    auto stream = open(microphone).value();
    EXPECT_EQ(stream->currentDevice(), microphone) << "not started yet, but pinned";
    // Each of the three requests gets an answer of its own, and the last one decides the final
    // state, which is muted.
    ASSERT_TRUE(audio.setMuted(speaker, true, answer));
    ASSERT_TRUE(audio.setMuted(speaker, false, answer));
    ASSERT_TRUE(audio.setMuted(speaker, true, answer));
    EXPECT_EQ(audio.isMuted(speaker), true) << "as last asked";
    // Each of these would take a second if the server were waited for, and the test would time out.
    for (int call = 0; call < 100; ++call)
        ASSERT_TRUE(!audio.inputs().empty() && audio.isMuted(speaker) && open(microphone));
    scheduler.runPending();
    EXPECT_THAT(answers, IsEmpty());

    server.server().sendSignal(SIGCONT);
    ASSERT_TRUE(waitUntil([&] {
        scheduler.runPending();
        return answers.size() == 3;
    }));
    EXPECT_THAT(answers, ElementsAre(true, true, true));
    EXPECT_TRUE(server.isSpeakerMuted());
    EXPECT_EQ(mute(speaker, false), true);
    EXPECT_FALSE(server.isSpeakerMuted());
    // The stream opened while the server was frozen starts by itself once the server wakes.
    EXPECT_TRUE(waitUntil([&] { return frames > 0; }));
    EXPECT_FALSE(stream->refusal());

    // Streams that were given up before the server woke are closed once it has started them.
    stream.reset();
    EXPECT_TRUE(waitUntil([&] { return server.recordingStreamCount() == 0; }));
}

TEST(PulseAudioSystemAnswers, AMuteUnansweredInTimeIsNotConfirmedAndTheLinkIsRenewed) {
    TestSoundServer server;
    ManualScheduler scheduler;
    // The second argument shortens the time allowed for an answer to 1 s.
    PulseAudioSystem audio(scheduler, 1s);
    const DeviceID speaker = audio.defaultOutput().value();
    std::vector<bool> answers;

    server.server().sendSignal(SIGSTOP);
    ASSERT_TRUE(audio.setMuted(speaker, true, [&](bool isDone) { answers.push_back(isDone); }));
    ASSERT_TRUE(audio.setMuted(speaker, false, [&](bool isDone) { answers.push_back(isDone); }));
    ASSERT_TRUE(waitUntil([&] {
        scheduler.runPending();
        return answers.size() == 2;
    }));
    // Both callbacks are told false; neither is left without an answer.
    EXPECT_THAT(answers, ElementsAre(false, false));
    EXPECT_THAT(audio.outputs(), IsEmpty()) << "the link has gone";

    // The mute that the server had received is carried out, the unmute that waited for it is not.
    server.server().sendSignal(SIGCONT);
    EXPECT_TRUE(waitUntil([&] { return server.isSpeakerMuted(); }));
    // The first attempt to reconnect is due 1 s after the loss.
    scheduler.advance(1s);
    EXPECT_TRUE(waitUntil([&] {
        // The speaker is looked up again by uid, since its earlier ID need not be valid after
        // reconnecting.
        const auto back = findDevice(audio.outputs(), &AudioDevice::uid, QString("speaker"));
        return back && audio.isMuted(back->id) == true;
    }));
}

TEST(PulseAudioSystemAtLaunch, AServerThatHangsFromTheStartIsWaitedForOnce) {
    TestSoundServer server;
    server.server().sendSignal(SIGSTOP);
    ManualScheduler scheduler;
    PulseAudioSystem audio(scheduler);
    // If every call waited for the server, 300 of them would take far too long; only the first
    // may.
    for (int call = 0; call < 300; ++call)
        ASSERT_THAT(audio.inputs(), IsEmpty());
    server.server().sendSignal(SIGCONT);
    EXPECT_TRUE(waitUntil([&] { return audio.defaultInput().has_value(); }));
}

} // namespace
} // namespace quillo::test
