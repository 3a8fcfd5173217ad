/*
 * Checks the capture layer beneath the recorder: starting on a given device, passing blocks
 * through a bounded queue to onFrames, and stopping. The fixture notes the last sample of each
 * block that gets through, so a block filled with one number leaves that number in marks.
 * Comparing marks with what was delivered shows which blocks were dropped and when the others came
 * out.
 */
#include "dictation/audio/HALInputCapture.h"

#include "fakes/FakeAudioSystem.h"
#include "fakes/ManualScheduler.h"
#include "support/Testing.h"

namespace quillo::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr DeviceID microphone = FakeAudioSystem::microphone;

struct HALInputCaptureTest : testing::Test {
    HALInputCaptureTest() {
        capture.onFrames = [this](SampleSpan block, double) { marks.push_back(block.back()); };
    }

    void deliver(float mark, std::size_t frames = 160) { audio.deliver(Samples(frames, mark)); }

    ManualScheduler scheduler;
    FakeAudioSystem audio;
    Samples marks;
    // Declared last because it uses the scheduler and the audio system and its callback writes to
    // marks; it is therefore destroyed before them.
    HALInputCapture capture{scheduler, audio};
};

TEST_F(HALInputCaptureTest, DeliversOnItsQueueUpToTheStopAndSkipsOversizedBlocks) {
    audio.sampleRate = 44100;
    ASSERT_TRUE(capture.start(microphone));
    // Starting again on the device that is already open returns its rate without a second open.
    EXPECT_EQ(capture.start(microphone), 44100);
    EXPECT_THAT(audio.openDevices(), ElementsAre(microphone));
    deliver(1, 4096);
    deliver(2, 4097);
    deliver(3);
    EXPECT_THAT(marks, IsEmpty());

    capture.stop();
    // 4096 frames is the largest block accepted, so the one of 4097 is skipped. stop() hands over
    // what is still queued before it returns.
    EXPECT_THAT(marks, ElementsAre(1, 3));
    EXPECT_THAT(audio.openDevices(), IsEmpty());
    EXPECT_FALSE(capture.currentDevice());
}

TEST_F(HALInputCaptureTest, AConsumerSixteenBlocksBehindLosesTheNewestOnes) {
    ASSERT_TRUE(capture.start(microphone));
    for (int mark = 1; mark <= 20; ++mark)
        deliver(mark);
    scheduler.runPending();
    deliver(21);
    scheduler.runPending();
    // Blocks 17 to 20 find the 16 places taken and are lost. Running the queue frees the places,
    // so 21 gets through.
    EXPECT_THAT(marks, ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 21));
}

TEST_F(HALInputCaptureTest, AFailedStartLeavesNothingOpen) {
    EXPECT_EQ(capture.start(0).error(), RecorderError::noInputDevice());
    EXPECT_EQ(audio.openAttempts, 0);
    EXPECT_EQ(capture.start(microphone + 1).error(), RecorderError::noInputDevice());
    audio.failingOpens = 1;
    EXPECT_EQ(capture.start(microphone).error().description(), "麦克风启动失败（Start -1）");

    audio.plugIn({2, "usb"});
    // The open now lands on device 2 instead of the microphone. start() must refuse that and close
    // the stream again, not record from the wrong device.
    audio.divertsTo = 2;
    EXPECT_EQ(capture.start(microphone).error(), RecorderError::noInputDevice());
    EXPECT_FALSE(capture.isRunning());
    EXPECT_THAT(audio.openDevices(), IsEmpty());
}

} // namespace
} // namespace quillo::test
