#include "desktop/EventLoopProbe.h"
#include "desktop/ProductDesktop.h"
#include "desktop/TestApplications.h"
#include "support/Testing.h"
#include "support/WaitUntil.h"

#include <csignal>

namespace quillo::test {
namespace {

/// Longer than a frame at 20 frames a second: the user sees the overlay or a menu stand still.
constexpr auto longestGap = 50ms;

struct SoundServerTest : testing::Test, ProductDesktop {
    bool hasNote() const { return readDefaults().contains("outputMutedDeviceUID"); }

    bool speakerBecomes(bool muted) {
        return waitUntil([&] { return sound.isSpeakerMuted() == muted; });
    }

    void expectADictationToWork(Terminal& terminal, const QString& words) {
        // The first press after the server's return may find Quillo still reconnecting.
        waitUntilReady();
        dictate(words);
        EXPECT_TRUE(waitUntil([&] { return terminal.text().endsWith(words); })) << terminal.text();
    }
};

TEST_F(SoundServerTest, AServerThatWentAwayDuringATakeSoundsAndHearsAgainOnItsReturn) {
    Terminal terminal(display);
    launchReady();
    hold();
    ASSERT_TRUE(speakerBecomes(true));
    sound.stop();
    waitForOverlay(Overlay::Display::hidden);
    keyboard.release(hotkey);

    sound.start();
    EXPECT_TRUE(speakerBecomes(false));
    dictate("你好");
    EXPECT_TRUE(waitUntil([&] { return terminal.text() == "你好"; })) << terminal.text();
}

TEST_F(SoundServerTest, NeitherAHungServerNorARestartingOneHoldsTheMainThreadUp) {
    Terminal terminal(display);
    EventLoopProbe probe;
    writeDefaults(finishedSetup());
    launch({}, probe.environment());
    waitUntilReady();
    probe.reset();

    // Hung for 5 s, from before the press to after the release.
    sound.server().sendSignal(SIGSTOP);
    letTimePass(500ms);
    keyboard.press(hotkey);
    EXPECT_TRUE(waitUntil([&] { return overlay.display() != Overlay::Display::hidden; }, 2s));
    letTimePass(2s);
    keyboard.release(hotkey);
    letTimePass(2500ms);
    const auto gapWhileHung = probe.longestGap();
    sound.server().sendSignal(SIGCONT);
    ASSERT_TRUE(gapWhileHung);
    EXPECT_LT(*gapWhileHung, longestGap);
    waitForOverlay(Overlay::Display::hidden);
    EXPECT_TRUE(speakerBecomes(false));
    EXPECT_TRUE(waitUntil([&] { return !hasNote(); })) << "the unmute is confirmed";
    expectADictationToWork(terminal, "你好");

    // Restarted in the middle of a take, which either goes on with the new server or is given up.
    probe.reset();
    hold();
    sound.stop();
    letTimePass(300ms);
    sound.start();
    letTimePass(1s);
    keyboard.release(hotkey);
    waitForOverlay(Overlay::Display::hidden);
    const auto gapWhileRestarting = probe.longestGap();
    ASSERT_TRUE(gapWhileRestarting);
    EXPECT_LT(*gapWhileRestarting, longestGap);
    EXPECT_TRUE(speakerBecomes(false));
    expectADictationToWork(terminal, "你好");
}

TEST_F(SoundServerTest, AMuteThatAHungServerCarriesOutAfterQuilloWasKilledIsUndoneAtTheNextLaunch) {
    launchReady();
    sound.server().sendSignal(SIGSTOP);
    keyboard.press(hotkey);
    ASSERT_TRUE(waitUntil([&] { return hasNote(); }, 2s));
    // Longer than libpulse waits for an answer.
    letTimePass(31s);
    quillo->sendSignal(SIGKILL);
    quillo->waitForExit();
    keyboard.release(hotkey);
    EXPECT_TRUE(hasNote());

    sound.server().sendSignal(SIGCONT);
    ASSERT_TRUE(speakerBecomes(true)) << "the server carries out what it had received";
    launch();
    EXPECT_TRUE(speakerBecomes(false));
    EXPECT_TRUE(waitUntil([&] { return !hasNote(); }));
}

} // namespace
} // namespace quillo::test
