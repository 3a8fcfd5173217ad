/*
 * Drives a running Quillo through whole dictations and checks what reaches other applications.
 * Keys go in through the simulated keyboard and speech through the test sound server; results are
 * read back from a real terminal, the clipboard, the overlay and the speaker's mute state. Text
 * accumulates in the terminal over a test, so a check names everything typed or pasted there so
 * far. Absence is shown by a further take: whatever should not have come would stand in front of
 * it.
 */
#include "desktop/ProductDesktop.h"
#include "desktop/TestApplications.h"
#include "support/Testing.h"
#include "support/ToneSpeech.h"
#include "support/WaitUntil.h"

#include <csignal>

namespace quillo::test {
namespace {

using Display = Overlay::Display;

struct DictationTest : testing::Test, ProductDesktop {
    /// What the terminal holds once it has as much as expected.
    QString arrived(const QString& expected) {
        // The outcome of the wait is dropped on purpose: after a timeout the caller's comparison
        // fails and prints the text that did come. Waiting for the size rather than for equality
        // also ends the wait at once when the text is wrong but long enough.
        [[maybe_unused]] const bool isComplete =
            waitUntil([&] { return terminal.text().size() >= expected.size(); });
        return terminal.text();
    }

    /// Texts arrive in order, so whatever was wrongly delivered before is in front of this one.
    void expectNothingButTheNextTake() {
        dictate("今天");
        EXPECT_EQ(arrived("今天"), "今天");
    }

    Terminal terminal{display};
};

TEST_F(DictationTest, HoldingTheKeyShowsLiveTextMutesTheSpeakerAndPastesAtTheRelease) {
    launchReady();
    hold();
    EXPECT_FALSE(overlay.hasLiveText());
    say("你好世界今天不错");
    EXPECT_TRUE(waitUntil([this] { return overlay.hasLiveText(); }));
    EXPECT_TRUE(sound.isSpeakerMuted());
    EXPECT_EQ(terminal.text(), "");

    keyboard.release(hotkey);
    EXPECT_EQ(arrived("你好世界，今天不错"), "你好世界，今天不错");
    waitForOverlay(Display::hidden);
    EXPECT_FALSE(sound.isSpeakerMuted());
    EXPECT_EQ(sound.recordingStreamCount(), 0);
    EXPECT_EQ(quillo->errors() + quillo->output(), "");
}

TEST_F(DictationTest, AHandsFreeTakeIsPastedWhileTheKeyThatEndedItIsStillDown) {
    launchReady();
    goHandsFree();
    say("你好");
    // The letter goes straight to the terminal while the take is still collecting, so it stands
    // before the pasted text.
    keyboard.tap(PhysicalKey::a);
    say("世界");
    // In a hands-free take the press is what ends it. The release must come after the check, or a
    // paste that waits for the release would pass as well.
    keyboard.press(hotkey);
    EXPECT_EQ(arrived("a你好世界"), "a你好世界");

    keyboard.release(hotkey);
    keyboard.tap(PhysicalKey::c);
    // A plain "c" shows that the paste left no modifier behind that would change later typing.
    EXPECT_EQ(arrived("a你好世界c"), "a你好世界c");
    EXPECT_THAT(keyboard.keysDown(), testing::IsEmpty());
}

TEST_F(DictationTest, EscapeCancelsAHandsFreeTake) {
    launchReady();
    goHandsFree();
    say("你好");
    // Escape still reaches the terminal, which holds it as \033 in front of the next take.
    keyboard.tap(PhysicalKey::escape);
    waitForOverlay(Display::hidden);
    dictate("今天");
    EXPECT_EQ(arrived("\033今天"), "\033今天");
}

TEST_F(DictationTest, AQuickTapDeliversNothing) {
    // The open microphone would give even the shortest take something to hear.
    launchReady({{"keepMicWarm", true}});
    // Playing runs beside the test here, so that the tap falls into the middle of the speech.
    const auto speaker = sound.startPlaying(toneSpeech("你好世界"));
    letTimePass(900ms);
    keyboard.tap(hotkey);
    EXPECT_EQ(speaker->waitForExit(), 0);
    letTimePass(600ms);
    expectNothingButTheNextTake();
}

TEST_F(DictationTest, APressDuringTheTailCarriesTheSameTakeOn) {
    // With trimming on, the closing full stop would be missing and could not tell one take from
    // two.
    launchReady({{"trimTrailingPeriod", false}});
    dictate("你好");
    // Pressed without waiting for the overlay to hide, since by then the first take would be over.
    keyboard.press(hotkey);
    say("今天");
    keyboard.release(hotkey);
    // Two takes would have a full stop each.
    EXPECT_EQ(arrived("你好今天。"), "你好今天。");
}

TEST_F(DictationTest, ATakeOfMoreThanThirtySecondsArrivesWhole) {
    launchReady();
    // Nine characters eight times make 72 spoken ones; a comma and a full stop per sentence bring
    // the expected text to 88.
    dictate(QString("你好世界今天气不错").repeated(8));
    const QString expected = QString("你好世界，今天气不错。").repeated(8);
    EXPECT_EQ(arrived(expected), expected);
}

TEST_F(DictationTest, AfterAChangeOfApplicationTheTextIsLeftOnTheClipboard) {
    QtField field(display);
    launchReady();
    dictateThenSwitchTo(terminal, "你好");
    EXPECT_TRUE(waitUntil([] { return clipboardText() == "你好"; }));
    expectNothingButTheNextTake();
    EXPECT_EQ(field.text(), "");
}

TEST_F(DictationTest, WithAClipboardManagerTheTextOutlivesQuillo) {
    // Lives to the end of the test, as it has to answer for the clipboard once Quillo has exited.
    const ClipboardManager manager;
    QtField field(display);
    launchReady();
    dictateThenSwitchTo(terminal, "你好");
    ASSERT_TRUE(waitUntil([] { return clipboardText() == "你好"; }));
    quillo->sendSignal(SIGTERM);
    EXPECT_EQ(quillo->waitForExit(), 0) << quillo->errors();
    EXPECT_EQ(clipboardText(), "你好");

    // A paste that nothing has taken yet is kept as an ordinary copy.
    const KeyLogger window(display);
    launchReady();
    dictate("今天");
    ASSERT_TRUE(waitUntil([] { return clipboardText("TARGETS").contains("x-kde-passwordManagerHint"); }));
    quillo->sendSignal(SIGTERM);
    EXPECT_EQ(quillo->waitForExit(), 0) << quillo->errors();
    EXPECT_EQ(clipboardText(), "今天");
    EXPECT_FALSE(clipboardText("TARGETS").contains("x-kde-passwordManagerHint"));
}

TEST_F(DictationTest, ASoundServerThatRestartsDuringATakeDoesNotLeaveTheSpeakerMuted) {
    launchReady();
    hold();
    // Without this wait the server could stop before the mute, and there would be nothing to undo.
    ASSERT_TRUE(waitUntil([this] { return sound.isSpeakerMuted(); }));
    sound.stop();
    waitForOverlay(Display::hidden);
    keyboard.release(hotkey);

    sound.start();
    // The server remembers the mute; the note of it goes once Quillo has undone it.
    EXPECT_TRUE(waitUntil([this] { return !readDefaults().contains("outputMutedDeviceUID"); }));
    EXPECT_FALSE(sound.isSpeakerMuted());
    expectNothingButTheNextTake();
}

TEST_F(DictationTest, TheOverlayTakesNeitherTheKeyboardNorClicksNorAPlaceInTheTaskBar) {
    launchReady();
    const QString front = run("xdotool", {"getactivewindow"}).trimmed();
    // The front window fills the screen so that the point under the mouse belongs to it before the
    // overlay appears there.
    run("xdotool", {"windowmove", front, "0", "0", "windowsize", "--sync", front, "100%", "100%"});
    const QString underMouse = run("xdotool", {"mousemove", "640", "740", "getmouselocation"});
    const QString windows = run("xprop", {"-root", "_NET_CLIENT_LIST", "_NET_ACTIVE_WINDOW"});

    hold();
    // If the overlay did not cover the mouse, the unchanged window under it would prove nothing.
    ASSERT_TRUE(overlay.frame()->contains(640, 740));
    EXPECT_EQ(run("xdotool", {"getmouselocation"}), underMouse);
    EXPECT_EQ(run("xprop", {"-root", "_NET_CLIENT_LIST", "_NET_ACTIVE_WINDOW"}), windows);
    EXPECT_EQ(run("xdotool", {"getwindowfocus"}).trimmed(), front);
}

} // namespace
} // namespace quillo::test
