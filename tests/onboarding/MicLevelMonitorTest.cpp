/*
 * Drives a MicLevelMonitor against a fake audio system and a clock that the tests advance by hand.
 * Blocks go in through the audio fake, wait in the scheduler and come out as the published level
 * and the heard-voice flag; device changes pass through the same scheduler before anything is
 * reopened. Many waits are therefore exact: one advance stops a millisecond short, the next
 * crosses the limit.
 */
#include "onboarding/MicLevelMonitor.h"

#include "fakes/FakePlatform.h"
#include "support/CapturedLog.h"
#include "support/Testing.h"

namespace quillo::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using HeardVoice = MicLevelMonitor::HeardVoice;

constexpr DeviceID builtIn = FakeAudioSystem::microphone;
const AudioDevice usb{2, "usb", "USB 麦克风"};

struct MicLevelMonitorTest : testing::Test, FakePlatform {
    void start(const QString& uid = {}) { monitor.start(true, uid, HeardVoice::reset); }

    /// One block of that RMS, delivered and published.
    void hear(float rms) {
        // Delivery only queues the level; runPending publishes it. Tests that need a level still
        // on its way call deliver alone.
        audio.deliver(Samples(160, rms));
        scheduler.runPending();
    }

    // Declared ahead of the monitor, so it exists before the monitor is built and outlives it.
    const CapturedLog log;
    MicLevelMonitor monitor{scheduler, audio, machine};
};

TEST_F(MicLevelMonitorTest, AVoiceIsHeardFromThreeBarsOn) {
    // The levels fit 2.2 times the square root of the RMS, capped at 1: 0.0095 gives 0.2144, and
    // samples of -1 have an RMS of 1, which would give 2.2.
    const std::vector<std::tuple<float, float, bool>> cases{
        {0, 0, false}, {0.0094F, 0.2133F, false}, {0.0095F, 0.2144F, true}, {-1, 1, true}};
    for (const auto& [rms, level, isHeard] : cases) {
        // Restarting clears the flag and lets the next block be published at once, though the
        // clock stands still in this loop.
        start();
        hear(rms);
        EXPECT_NEAR(monitor.level().get(), level, 0.0001) << rms;
        EXPECT_EQ(monitor.heardVoice().get(), isHeard) << rms;
    }
}

TEST_F(MicLevelMonitorTest, PublishesTheLoudestBlockOfEachTwentiethOfASecond) {
    start();
    hear(0.0001F);
    scheduler.advance(49ms);
    hear(0.01F);
    EXPECT_NEAR(monitor.level().get(), 0.022, 0.0001);

    // At 50 ms a silent block triggers publication, but the 0.01 held back at 49 ms is what
    // appears.
    scheduler.advance(1ms);
    hear(0);
    EXPECT_NEAR(monitor.level().get(), 0.22, 0.0001);

    scheduler.advance(50ms);
    hear(0);
    EXPECT_EQ(monitor.level().get(), 0);
}

TEST_F(MicLevelMonitorTest, StoppingClosesTheDeviceDropsLevelsOnTheirWayAndKeepsWhatWasHeard) {
    start();
    hear(0.1F);
    // Past the interval, so the block below is due and only stop() keeps it from being published.
    scheduler.advance(50ms);
    audio.deliver(Samples(160, 0.1F));
    monitor.stop();
    audio.plugIn(usb);
    scheduler.advance(1s);
    EXPECT_THAT(audio.openDevices(), IsEmpty());
    EXPECT_EQ(monitor.level().get(), 0);

    monitor.start(true, {}, HeardVoice::keep);
    EXPECT_TRUE(monitor.heardVoice().get());
}

TEST_F(MicLevelMonitorTest, ALevelOnItsWayToADestroyedMonitorIsDropped) {
    auto shortLived = std::make_unique<MicLevelMonitor>(scheduler, audio, machine);
    shortLived->start(true, {}, HeardVoice::reset);
    audio.deliver(Samples(160, 0.1F));
    shortLived.reset();
    scheduler.runPending();
    EXPECT_THAT(audio.openDevices(), IsEmpty());
}

TEST_F(MicLevelMonitorTest, FailsWithoutADeviceAndStartsByItselfWhenOneComes) {
    audio.unplug(builtIn);
    start();
    EXPECT_TRUE(monitor.failed().get());
    EXPECT_THAT(log.lines(),
                ElementsAre("Quillo: 向导测麦无可用本机麦克风可钉", "Quillo: 向导麦克风测试启动失败"));

    audio.plugIn(usb);
    scheduler.advance(350ms);
    EXPECT_FALSE(monitor.failed().get());
    EXPECT_EQ(monitor.deviceName(), usb.name);
    EXPECT_FALSE(monitor.usingBuiltIn());
}

TEST_F(MicLevelMonitorTest, ADeviceThatWillNotOpenIsLoggedWithItsReason) {
    audio.failingOpens = 1;
    start();
    EXPECT_TRUE(monitor.failed().get());
    EXPECT_THAT(log.lines(), ElementsAre("Quillo: 向导测麦 HAL 启动失败: 麦克风启动失败（Start -1）",
                                         "Quillo: 向导麦克风测试启动失败"));
}

TEST_F(MicLevelMonitorTest, ADeviceLostRightAfterOpeningIsNoticedAndEmptiesTheMeter) {
    start();
    hear(0.1F);
    audio.unplug(builtIn);
    scheduler.advance(350ms);
    EXPECT_TRUE(monitor.failed().get());
    EXPECT_EQ(monitor.deviceName(), "");
    EXPECT_EQ(monitor.level().get(), 0);
    EXPECT_TRUE(monitor.heardVoice().get());
}

TEST_F(MicLevelMonitorTest, ABurstOfChangesLeadsToOneCheckAfterTheLast) {
    // usb is not plugged in yet, so the built-in microphone opens first. The last announcement
    // comes at 400 ms, which puts the check at 750 ms.
    start(usb.uid);
    audio.plugIn(usb);
    for (int change = 0; change < 4; ++change) {
        scheduler.advance(100ms);
        audio.inputsChanged.send();
    }
    scheduler.advance(349ms);
    EXPECT_THAT(audio.openDevices(), ElementsAre(builtIn));
    scheduler.advance(1ms);
    EXPECT_THAT(audio.openDevices(), ElementsAre(usb.id));
    EXPECT_EQ(audio.openAttempts, 2);
}

TEST_F(MicLevelMonitorTest, OnTheRightDeviceOnlyACaptureThatHasStalledIsReopened) {
    start();
    scheduler.advance(800ms);
    audio.inputsChanged.send();
    scheduler.advance(2s);
    EXPECT_EQ(audio.openAttempts, 1) << "the announcement came while settling";

    // The check comes 350 ms after the announcement, so the last block is 999 ms old in the first
    // round and 1000 ms in the second, where the capture counts as stalled. Silent blocks count as
    // a sign of life.
    for (const auto& [silence, attempts] : {std::pair(649ms, 1), std::pair(650ms, 2)}) {
        hear(0);
        scheduler.advance(silence);
        audio.inputsChanged.send();
        scheduler.advance(350ms);
        EXPECT_EQ(audio.openAttempts, attempts);
    }
}

} // namespace
} // namespace quillo::test
