#include "dictation/audio/RecorderFixture.h"

namespace quillo::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

constexpr DeviceID usb = 2;

struct RecorderSupervisionTest : RecorderFixture {
    RecorderSupervisionTest() {
        recorder.onInterruption = [this](const std::optional<RecorderError>& refusal) {
            ++interruptions;
            lastRefusal = refusal;
        };
    }

    /// The microphone, delivering nothing meanwhile, is opened again after exactly this long.
    void expectReopeningAfter(Duration delay) {
        const int before = audio.openAttempts;
        scheduler.advance(delay - 1ms);
        EXPECT_EQ(audio.openAttempts, before);
        scheduler.advance(1ms);
        EXPECT_EQ(audio.openAttempts, before + 1);
    }

    int interruptions = 0;
    std::optional<RecorderError> lastRefusal;
};

TEST_F(RecorderSupervisionTest, TheWarmCaptureStaysClosedUntilEverySuspensionHasEnded) {
    warmUp();
    machine.resumed.send(SuspendReason::sleep);
    EXPECT_EQ(audio.openAttempts, 1);

    machine.suspended.send(SuspendReason::display);
    machine.suspended.send(SuspendReason::lock);
    machine.resumed.send(SuspendReason::display);
    EXPECT_FALSE(isOpen());
    EXPECT_EQ(scheduler.timerCount(), 0);
    machine.resumed.send(SuspendReason::lock);
    EXPECT_TRUE(isOpen());

    recorder.wantsWarm = false;
    recorder.updateWarmCapture();
    EXPECT_FALSE(isOpen());
    recorder.scheduleRebuild();
    EXPECT_EQ(scheduler.timerCount(), 0);
}

TEST_F(RecorderSupervisionTest, ASuspensionWaitsForTheEndOfTheTake) {
    warmUp();
    ASSERT_TRUE(recorder.start());
    machine.suspended.send(SuspendReason::session);
    hear(1s);
    EXPECT_THAT(recorder.stop(), SizeIs(samplesPerSecond));
    EXPECT_FALSE(isOpen());
}

TEST_F(RecorderSupervisionTest, ABluetoothMicrophoneIsOpenOnlyForATake) {
    audio.plugIn({3, "headset", "", AudioDevice::Transport::bluetooth});
    recorder.preferredUID = "headset";
    warmUp();
    EXPECT_THAT(audio.openDevices(), ElementsAre(builtIn));

    recorder.preferBuiltIn = false;
    recorder.scheduleRebuild();
    scheduler.advance(250ms);
    EXPECT_FALSE(isOpen());
    ASSERT_TRUE(recorder.start());
    EXPECT_THAT(audio.openDevices(), ElementsAre(3));
    hear(10ms);
    recorder.stop();
    scheduler.runPending();
    EXPECT_FALSE(isOpen());
}

TEST_F(RecorderSupervisionTest, ADeviceChangeRebuildsTheWarmCaptureUnlessItWasJustOpened) {
    warmUp();
    hear(800ms);
    audio.plugIn({usb, "usb"});
    hear(1s);
    EXPECT_EQ(audio.openAttempts, 1);

    audio.unplug(builtIn);
    expectReopeningAfter(250ms);
    EXPECT_THAT(audio.openDevices(), ElementsAre(usb));

    hear(1s);
    audio.unplug(usb);
    scheduler.advance(1s);
    EXPECT_FALSE(isOpen());
    audio.plugIn({4, "usb"});
    expectReopeningAfter(250ms);
}

TEST_F(RecorderSupervisionTest, AStalledWarmCaptureIsRebuiltFiveTimesAMinuteAndThenLeftClosed) {
    warmUp();
    expectReopeningAfter(4750ms);
    scheduler.advance(55s);
    EXPECT_EQ(audio.openAttempts, 1 + 5);
    EXPECT_FALSE(isOpen());
    EXPECT_EQ(scheduler.timerCount(), 0);

    // The first rebuild is a minute old when this one is due.
    scheduler.advance(4750ms);
    recorder.scheduleRebuild();
    expectReopeningAfter(250ms);
}

TEST_F(RecorderSupervisionTest, ARebuildAskedForDuringATakeFollowsItAndTheWatchGoesOn) {
    warmUp();
    ASSERT_TRUE(recorder.start());
    recorder.scheduleRebuild();
    hear(1s);
    recorder.stop();
    EXPECT_EQ(audio.openAttempts, 1);
    scheduler.runPending();
    EXPECT_EQ(audio.openAttempts, 2);
    expectReopeningAfter(4750ms);
}

TEST_F(RecorderSupervisionTest, ATakeThatHeardNothingHasTheWarmCaptureRebuilt) {
    warmUp();
    ASSERT_TRUE(recorder.start());
    recorder.stop();
    scheduler.runPending();
    EXPECT_EQ(audio.openAttempts, 2);
}

TEST_F(RecorderSupervisionTest, ADeviceChangeRestartsATakeOnlyWhenItsCaptureIsAffected) {
    ASSERT_TRUE(recorder.start());
    hear(1s);
    audio.plugIn({usb, "usb"});
    hear(1s);
    EXPECT_EQ(audio.openAttempts, 1);

    audio.unplug(builtIn);
    expectReopeningAfter(350ms);
    EXPECT_THAT(audio.openDevices(), ElementsAre(usb));
    hear(1s);

    scheduler.advance(650ms);
    audio.plugIn({3, "webcam"});
    expectReopeningAfter(350ms);
    EXPECT_THAT(recorder.stop(), SizeIs(3 * samplesPerSecond));
    EXPECT_EQ(interruptions, 0);
}

TEST_F(RecorderSupervisionTest, TheWatchdogMovesATakeOffAMicrophoneUnderAClosedLid) {
    audio.plugIn({usb, "usb"});
    audio.defaultInputID = usb;
    ASSERT_TRUE(recorder.start());
    machine.lidOpen = false;
    expectReopeningAfter(1s);
    EXPECT_THAT(audio.openDevices(), ElementsAre(usb));
}

TEST_F(RecorderSupervisionTest, AStalledTakeIsRestartedThreeTimesAndThenGivenUp) {
    for (int take = 1; take <= 2; ++take) {
        ASSERT_TRUE(recorder.start());
        expectReopeningAfter(4500ms);
        hear(1s);
        expectReopeningAfter(2500ms);
        expectReopeningAfter(2500ms);
        EXPECT_THAT(recorder.samplesSince(0), SizeIs(samplesPerSecond));

        scheduler.advance(2500ms);
        EXPECT_EQ(interruptions, take);
        EXPECT_THAT(recorder.stop(), IsEmpty());
        EXPECT_FALSE(isOpen());
        EXPECT_EQ(scheduler.timerCount(), 0);
    }
}

TEST_F(RecorderSupervisionTest,
       AMicrophoneThatTheSystemRefusesLateIsTriedOnceMoreAndThenReportedAsAtTheStart) {
    const auto refusal = OpenFailure{.reason = "Start -3"};
    for (const bool refusesAgain : {false, true}) {
        audio.openAttempts = 0;
        ASSERT_TRUE(recorder.start());
        audio.refuseOpenStreams(refusal);
        scheduler.advance(500ms);
        EXPECT_EQ(audio.openAttempts, 2);
        if (refusesAgain)
            audio.refuseOpenStreams(refusal);
        hear(1s);
        EXPECT_EQ(recorder.isRecording(), !refusesAgain);
        EXPECT_EQ(audio.openAttempts, 2) << "one more try, as at the start";
        recorder.stop();
    }
    EXPECT_EQ(interruptions, 1);
    EXPECT_EQ(lastRefusal, RecorderError::startFailed("Start -3"));
}

TEST_F(RecorderSupervisionTest, ATakeIsGivenUpWhenNoMicrophoneIsLeft) {
    ASSERT_TRUE(recorder.start());
    hear(1s);
    audio.unplug(builtIn);
    scheduler.advance(350ms);
    EXPECT_EQ(interruptions, 1);
    EXPECT_EQ(lastRefusal, std::nullopt);
    EXPECT_FALSE(recorder.isRecording());
}

TEST_F(RecorderSupervisionTest, NothingButZerosGetsOneRestartForEachTake) {
    for (int take = 1; take <= 2; ++take) {
        audio.openAttempts = 0;
        ASSERT_TRUE(recorder.start());
        hear(1990ms, 0);
        expectReopeningAfter(10ms);
        hear(5s, 0);
        EXPECT_EQ(audio.openAttempts, 2);
        recorder.stop();
    }

    audio.openAttempts = 0;
    ASSERT_TRUE(recorder.start());
    hear(10ms, 0.001F);
    hear(5s, 0);
    EXPECT_EQ(audio.openAttempts, 1);
}

} // namespace
} // namespace quillo::test
