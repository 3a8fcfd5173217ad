/*
 * Puts the recorder on a real sound server and takes away the microphone, the connection or the
 * server's responsiveness during a take. A take either goes on with another input or is given up
 * through onInterruption, and in both cases a later take has to work again. Playing a hum and
 * looking for loud samples shows that sound really gets through, and the server's count of streams
 * shows whether captures were closed.
 */
#include "dictation/audio/RealServerFixture.h"

#include <csignal>

namespace quillo::test {
namespace {

std::ptrdiff_t loudCount(const Samples& samples) {
    // The hum is played at 0.25, so 0.2 tells it from silence with a little room for conversion
    // losses.
    return std::ranges::count_if(samples, [](float sample) { return sample > 0.2F; });
}

struct RealRecorderTest : RealServerFixture {
    RealRecorderTest() {
        recorder.onInterruption = [this](const std::optional<RecorderError>& refusal) {
            ++interruptions;
            lastRefusal = refusal;
        };
    }

    bool hearsTheRoom() {
        const auto hum = server.startPlaying(Samples(40 * speechSampleRate, 0.25F));
        // Counts from here on, so sound from before a fault cannot pass for sound after it.
        const std::ptrdiff_t before = std::ssize(recorder.samplesSince(0));
        return waitUntil([&] { return loudCount(recorder.samplesSince(before)) > 0; });
    }

    void expectTheNextTakeToWork() {
        ASSERT_TRUE(recorder.start());
        EXPECT_TRUE(hearsTheRoom());
        EXPECT_FALSE(recorder.stop().empty());
    }

    bool hasOpenStreams(int count) {
        // Streams open and close asynchronously, so the count is awaited, not read once.
        return waitUntil([&] { return server.recordingStreamCount() == count; });
    }

    int interruptions = 0;
    std::optional<RecorderError> lastRefusal;
};

TEST_F(RealRecorderTest, ATakeGoesOnWithAnotherMicrophoneWhenItsOwnIsRemoved) {
    server.plugInMicrophone("webcam");
    recorder.preferredUID = "webcam";
    ASSERT_TRUE(recorder.start());
    // 1600 samples are 100 ms at 16 kHz, enough to show that the take is running on the webcam
    // before it is pulled out.
    ASSERT_TRUE(records(1600));
    server.unplug("webcam");
    EXPECT_TRUE(hearsTheRoom());
    EXPECT_EQ(interruptions, 0);
    recorder.stop();
    EXPECT_TRUE(hasOpenStreams(0));
    expectTheNextTakeToWork();
}

TEST_F(RealRecorderTest, ATakeIsGivenUpWhenTheServerDiesAndTheFirstOneAfterItsReturnWorks) {
    ASSERT_TRUE(recorder.start());
    ASSERT_TRUE(records(1600));
    server.server().sendSignal(SIGKILL);
    ASSERT_TRUE(waitUntil([this] { return interruptions == 1; }));
    EXPECT_EQ(recorder.start().error(), RecorderError::noInputDevice());
    server.start();
    // The server is up before the audio system has found its devices again; a start in between
    // would meet no input device, as above.
    ASSERT_TRUE(waitUntil([this] { return audio.defaultInput().has_value(); }));
    expectTheNextTakeToWork();
}

TEST_F(RealRecorderTest, ATakeIsGivenUpWhenTheServerHangs) {
    ASSERT_TRUE(recorder.start());
    ASSERT_TRUE(records(1600));
    server.server().sendSignal(SIGSTOP);
    ASSERT_TRUE(waitUntil([this] { return interruptions == 1; }));
    // No new start was refused here; the take was given up because its blocks stopped coming.
    EXPECT_EQ(lastRefusal, std::nullopt);
    // Nothing waits for the server: the take begins, and its watchdog gives it up in turn.
    ASSERT_TRUE(recorder.start());
    ASSERT_TRUE(waitUntil([this] { return interruptions == 2; }, 30s));
    server.server().sendSignal(SIGCONT);
    // An answer to this query shows that the server is responding again and its stream count can
    // be relied on.
    ASSERT_TRUE(waitUntil([this] { return audio.recordingProcesses().has_value(); }));
    EXPECT_TRUE(hasOpenStreams(0));
    expectTheNextTakeToWork();
}

TEST_F(RealRecorderTest, ABacklogAfterAHiccupOfTheServerIsNotLost) {
    ASSERT_TRUE(recorder.start());
    const auto hum = server.startPlaying(Samples(24000, 0.25F));
    ASSERT_TRUE(waitUntil([&] { return loudCount(recorder.samplesSince(0)) > 0; }));
    server.server().sendSignal(SIGSTOP);
    letTimePass(700ms);
    server.server().sendSignal(SIGCONT);
    ASSERT_EQ(hum->waitForExit(), 0);
    ASSERT_TRUE(records(3200));
    // The hum has 24000 samples, 1.5 s at 16 kHz, and the server froze for 0.7 s of it. Losing
    // that part would miss far more than the 800 samples, or 50 ms, allowed here.
    EXPECT_NEAR(loudCount(recorder.samplesSince(0)), 24000, 800);
}

TEST_F(RealRecorderTest, TheWarmCaptureComesBackAfterItsMicrophoneOrTheServerHasGone) {
    server.plugInMicrophone("webcam");
    recorder.preferredUID = "webcam";
    warmUp();
    server.unplug("webcam");
    // The preferred webcam is gone, so the one open stream must be on another microphone.
    EXPECT_TRUE(hasOpenStreams(1));

    server.stop();
    server.start();
    EXPECT_TRUE(hasOpenStreams(1));
    expectTheNextTakeToWork();
}

/// Mostly for the sanitizers: captures begin and end while their blocks are on the way.
TEST_F(RealRecorderTest, TakesInQuickSuccessionLeaveNoStreamOpen) {
    int levels = 0;
    recorder.onLevel = [&](float) { ++levels; };
    // The remainders by 3, 4 and 5 choose warmth, length and rebuild. As 60 is 3 * 4 * 5, each
    // combination of them comes up exactly once.
    for (int take = 0; take < 60; ++take) {
        recorder.wantsWarm = take % 3 != 0;
        ASSERT_TRUE(recorder.start());
        ASSERT_TRUE(records(take % 4 * 100));
        if (take % 5 == 0)
            recorder.scheduleRebuild();
        const std::size_t seen = recorder.lastSamples(1000).size();
        // Blocks still on the way may lengthen the take, but what was already visible must not be
        // missing from it.
        EXPECT_GE(recorder.stop().size(), seen);
    }
    EXPECT_GT(levels, 0);
    // The last take, 59, leaves the recorder warm since 59 % 3 is 2, so a capture is still wanted
    // until the suspension closes it.
    machine.suspended.send(SuspendReason::sleep);
    EXPECT_TRUE(hasOpenStreams(0));
}

} // namespace
} // namespace quillo::test
