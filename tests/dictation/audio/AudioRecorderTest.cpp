/*
 * Drives an AudioRecorder with a hand-moved clock and a fake microphone, so that blocks arrive and
 * queues run at exact moments. A delivered block stays on its way until the scheduler runs or the
 * recorder stops, and several tests work in that gap. Together they fix what a take contains, what
 * a warm capture puts in front of it, when levels are reported, and what remains after a failed
 * start or a destruction.
 */
#include "dictation/audio/RecorderFixture.h"

namespace quillo::test {
namespace {

using testing::AllOf;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

using AudioRecorderTest = RecorderFixture;

TEST_F(AudioRecorderTest, ATakeHoldsEveryBlockUpToTheStopAndThenNothingRuns) {
    ASSERT_TRUE(recorder.start());
    audio.deliver(Samples{1, 2, 3, 4});
    scheduler.runPending();
    EXPECT_THAT(recorder.samplesSince(-1), ElementsAre(1, 2, 3, 4));
    EXPECT_THAT(recorder.samplesSince(3), ElementsAre(4));
    EXPECT_THAT(recorder.samplesSince(9), IsEmpty());
    EXPECT_THAT(recorder.lastSamples(2), ElementsAre(3, 4));
    EXPECT_THAT(recorder.lastSamples(9), SizeIs(4));

    // No runPending() follows, so this block is still queued when stop() is called; stop() has to
    // take it in before it returns the samples.
    audio.deliver(Samples{5});
    EXPECT_THAT(recorder.stop(), ElementsAre(1, 2, 3, 4, 5));
    EXPECT_THAT(recorder.samplesSince(0), IsEmpty());
    EXPECT_THAT(recorder.stop(), IsEmpty());
    scheduler.runPending();
    EXPECT_FALSE(isOpen());
    EXPECT_EQ(scheduler.timerCount(), 0);
}

TEST_F(AudioRecorderTest, ConvertsEachBlockFromItsOwnRate) {
    ASSERT_TRUE(recorder.start());
    std::size_t before = 0;
    for (const double rate : {48000, 44100, 8000}) {
        audio.sampleRate = rate;
        hear(1s);
        const Samples second = recorder.samplesSince(before);
        EXPECT_NEAR(second.size(), samplesPerSecond, 800) << rate;
        EXPECT_NEAR(second.back(), 0.5, 0.01) << rate;
        before += second.size();
    }
}

TEST_F(AudioRecorderTest, ARecordingStopsGrowingAtThreeMinutes) {
    ASSERT_TRUE(recorder.start());
    // 710 blocks of 4096 make 2,908,160 samples, a little over the 2,880,000 that 180 s hold at 16
    // kHz, so the limit falls inside block 704.
    for (int block = 0; block < 710; ++block) {
        audio.deliver(Samples(4096, 0.5F));
        scheduler.runPending();
    }
    EXPECT_THAT(recorder.stop(), SizeIs(180 * samplesPerSecond));
}

TEST_F(AudioRecorderTest, AWarmTakeBeginsWithTheMomentsBeforeItOldestFirst) {
    warmUp();
    hear(300ms, 1);
    hear(300ms, 2);
    // The last block is now 299 ms old, which still counts as fresh; at 300 ms the pre-roll is
    // dropped, as the stale case below shows.
    scheduler.advance(299ms);
    ASSERT_TRUE(recorder.start());
    hear(10ms, 3);

    // The pre-roll is 7200 samples, or 450 ms at 16 kHz: the last 150 ms of the ones (2400), then
    // all 300 ms of the twos (4800). The take itself adds 10 ms of threes (160).
    Samples expected(2400, 1);
    expected.resize(7200, 2);
    expected.resize(7360, 3);
    EXPECT_EQ(recorder.stop(), expected);

    hear(100ms, 4);
    ASSERT_TRUE(recorder.start());
    EXPECT_THAT(recorder.samplesSince(0), AllOf(SizeIs(1600), Each(4))) << "nothing of the earlier take";
    EXPECT_EQ(audio.openAttempts, 1);
}

TEST_F(AudioRecorderTest, ThereIsNoPreRollFromAStaleAnOutdatedOrAWrongCapture) {
    // A stale capture is kept and merely loses its pre-roll, while an outdated one or one on the
    // wrong device has to be reopened. The changed preferredUID is not undone, so that case comes
    // last.
    const std::vector<std::pair<Task, int>> cases{{[this] { scheduler.advance(300ms); }, 0},
                                                  {[this] { recorder.scheduleRebuild(); }, 1},
                                                  {[this] { recorder.preferredUID = "usb"; }, 1}};
    audio.plugIn({2, "usb"});
    warmUp();
    for (const auto& [spoil, reopenings] : cases) {
        hear(1s);
        spoil();
        audio.openAttempts = 0;
        ASSERT_TRUE(recorder.start());
        EXPECT_THAT(recorder.samplesSince(0), IsEmpty());
        EXPECT_EQ(audio.openAttempts, reopenings);
        hear(10ms);
        recorder.stop();
    }
}

TEST_F(AudioRecorderTest, TheLevelIsThePeakSinceTheLastOneAndComesOnlyWhileRecording) {
    Samples levels;
    recorder.onLevel = [&](float level) { levels.push_back(level); };
    warmUp();
    hear(100ms, 1);
    ASSERT_TRUE(recorder.start());
    hear(10ms, 0.25F);
    hear(10ms, -0.75F);
    hear(30ms, 0.125F);
    // The first block reports at once. The next four arrive within 40 ms of it and are held back,
    // and their peak counts by magnitude, so -0.75 comes out later as 0.75.
    EXPECT_THAT(levels, ElementsAre(0.25F));
    hear(60ms, 0.125F);
    recorder.stop();
    hear(100ms, 1);
    EXPECT_THAT(levels, ElementsAre(0.25F, 0.75F, 0.125F));
}

TEST_F(AudioRecorderTest, OpeningIsTriedTwice) {
    // Two attempts fail in the first start(); the second start() uses up the third failure and
    // succeeds on its retry, which makes four.
    audio.failingOpens = 3;
    EXPECT_EQ(recorder.start().error(), RecorderError::startFailed("Start -1"));
    EXPECT_FALSE(recorder.isRecording());
    EXPECT_TRUE(recorder.start());
    EXPECT_EQ(audio.openAttempts, 4);
}

TEST_F(AudioRecorderTest, AFailedStartLeavesNoWatchdogBehind) {
    warmUp();
    audio.unplug(builtIn);
    EXPECT_EQ(recorder.start().error(), RecorderError::noInputDevice());
    EXPECT_EQ(scheduler.timerCount(), 0);
}

TEST_F(AudioRecorderTest, DestroyingItDuringATakeLeavesNothingBehind) {
    auto other = std::make_unique<AudioRecorder>(scheduler, audio, machine);
    other->onLevel = [](float) { FAIL(); };
    ASSERT_TRUE(other->start());
    // The block is left undelivered on purpose: when the queue runs after the destruction, it must
    // not reach onLevel.
    audio.deliver(Samples{1});
    other.reset();
    audio.inputsChanged.send();
    machine.suspended.send(SuspendReason::lock);
    scheduler.runPending();
    EXPECT_FALSE(isOpen());
    EXPECT_EQ(scheduler.timerCount(), 0);
}

} // namespace
} // namespace quillo::test
