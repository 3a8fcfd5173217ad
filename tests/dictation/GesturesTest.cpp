/*
 * Plays short scripts of key presses, clicks, screen locks and speech, and compares what is pasted
 * and which notices appear. perform() turns each word of a script into a call on the rig, with the
 * numbers as pauses between them, so the time limits of a gesture can be probed from both sides.
 * The later tests mix scripts with direct calls, to hold the engine's queue or change the hotkey
 * in mid-take.
 */
#include "dictation/DictationRig.h"
#include "speech/SpeechEngine.h"
#include "support/ToneSpeech.h"

namespace quillo::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct GesturesTest : testing::Test, DictationRig {
    /// Words separated by spaces: a number waits that many milliseconds, and Han characters are spoken.
    void perform(const QString& script) {
        // Looked up before anything else, so "begin你" is found here and starts the speech without
        // waiting for its end, while a bare "你" returns once it is said. Part the words with
        // exactly one space: split() keeps empty parts, and word[0] needs a character.
        const std::map<QString, Task> actions{
            {"down", [this] { press(); }},
            {"up", [this] { release(); }},
            {"tap", [this] { tap(); }},
            {"key", [this] { type(Key::other); }},
            {"esc", [this] { type(Key::escape); }},
            {"click", [this] { keyboard.click(); }},
            {"lock", [this] { machine.suspended.send(SuspendReason::lock); }},
            {"unlock", [this] { machine.resumed.send(SuspendReason::lock); }},
            {"begin你", [this] { startSaying(toneSpeech("你")); }}};
        for (const QString& word : script.split(' ')) {
            if (actions.contains(word))
                actions.at(word)();
            else if (word[0].isDigit())
                wait(std::chrono::milliseconds(word.toInt()));
            else
                say(word);
        }
    }
};

TEST_F(GesturesTest, EachGestureDeliversWhatWasSaidOrNothing) {
    struct Case {
        const char* script;
        QStringList pasted;
        QStringList notices;
    };
    // Limits show as pairs. A key held for 300 ms makes a take, one held for 290 ms does not; a
    // second tap counts 290 ms after the first release, but not after 300 ms. A click spoils a
    // hold at 290 ms and no longer at 300 ms. A press 190 ms after the release still falls in the
    // tail and continues the same take, giving "你好世界" in one piece. Cases without a third member
    // expect no notice.
    const std::vector<Case> cases{
        // Holding.
        {"down 你好 up", {"你好"}},
        {"down begin你 300 up", {"你"}},
        {"down begin你 290 up", {}},
        {"down 你 key 好 up", {}},
        {"down 你 esc 好 up", {}},
        {"down 290 click 你好 up", {}},
        {"down 300 click 你好 up", {"你好"}},
        {"down 你 lock unlock 好 up", {}},
        // Two taps.
        {"tap 290 tap 你好 tap", {"你好"}},
        {"tap 300 tap 你好 tap", {}},
        {"tap 100 down 你好 up 500 世界", {"你好"}},
        {"tap 100 down 50 key up 你好 tap", {}},
        {"down 50 key up 100 tap 你好 tap", {}},
        // Hands-free.
        {"tap 100 tap 你 key click 好 tap", {"你好"}},
        {"tap 100 tap 你好 esc", {}, {"已取消"}},
        {"tap 100 tap 你好 down 1000 世界 up 500 down 今天 up", {"你好", "今天"}},
        {"tap 100 tap 你好 down 500 lock unlock down 今天 up", {"你好", "今天"}},
        // During the tail.
        {"down 你好 up 50 key esc click", {"你好"}},
        {"down 你好 up 190 down 世界 up", {"你好世界"}},
        {"down 你好 up 100 tap", {"你好"}},
        {"down 你好 up 100 down 世界 key up", {}},
        {"tap 100 tap 你好 tap 50 down 世界 up", {"你好世界"}},
    };
    for (const Case& gesture : cases) {
        SCOPED_TRACE(gesture.script);
        perform(gesture.script);
        wait(3s);
        // Taking the lists out also empties them, so the next case starts from nothing.
        EXPECT_EQ(std::exchange(pasted, {}), gesture.pasted);
        EXPECT_EQ(std::exchange(notices, {}), gesture.notices);
        // The cases share one coordinator. One that did not end idle would falsify those after it,
        // so the test stops here.
        ASSERT_EQ(phase(), Phase::idle);
        EXPECT_EQ(hud().mode.get(), Mode::hidden);
    }
}

TEST_F(GesturesTest, TheOverlayTurnsHandsFreeAtTheSecondRelease) {
    // The key is still down after the second press, and until it is let go this could become an
    // ordinary hold.
    perform("tap 100 down 100");
    EXPECT_FALSE(hud().locked.get());
    release();
    EXPECT_TRUE(hud().locked.get());
    type(Key::escape);
    EXPECT_EQ(notice(), "已取消 for 1 s");
}

TEST_F(GesturesTest, APressDuringRecognitionDoesNothing) {
    scheduler.holdQueue(SpeechEngine::queueLabel);
    // By 200 ms after the release the tail is over and the held queue keeps the result back. The
    // second press therefore falls into recognition, and its key stays down until after the result
    // has come.
    perform("down 你好 up 200 down 世界");
    EXPECT_EQ(hud().mode.get(), Mode::transcribing);
    scheduler.releaseQueue(SpeechEngine::queueLabel);
    perform("今天 up 1000");
    EXPECT_THAT(pasted, ElementsAre("你好"));
    EXPECT_THAT(notices, IsEmpty());
}

TEST_F(GesturesTest, AChangeOfHotkeyCountsAsTheRelease) {
    perform("down 你好");
    // The key is still down here. The take must end with "你好" by itself, and the late "up" must
    // not disturb the take after it.
    settings.hotkey.set(HotkeyChoice::rightOption);
    perform("500 up down 世界 up 500");
    EXPECT_THAT(pasted, ElementsAre("你好", "世界"));
}

TEST_F(GesturesTest, TheHotkeyStartsNothingWhileHeldBackAndTakingItAwayEndsATake) {
    coordinator.setDictationSuppressed(true);
    dictate("你");
    coordinator.setDictationSuppressed(false);

    // Both are called with true for a live hotkey, so the sense of setHotkeyHeld() is turned
    // round.
    const std::vector<std::function<void(bool)>> switches{
        [this](bool isOn) { coordinator.setHotkeyHeld(!isOn); },
        [this](bool isOn) { settings.hotkeyChosen.set(isOn); }};
    for (const auto& setLive : switches) {
        perform("down 好");
        setLive(false);
        EXPECT_EQ(phase(), Phase::idle);
        release();
        // Neither the release nor rearming may start the watch again while the hotkey is away: the
        // next press passes through.
        coordinator.rearmHotkey();
        EXPECT_EQ(keyboard.press(Key::rightControl), EventTap::Decision::pass);
        perform("世 up 500");
        setLive(true);
        dictate("界");
    }
    EXPECT_THAT(pasted, ElementsAre("界", "界"));
}

TEST_F(GesturesTest, ConfirmingTheHotkeyWhileItIsHeldBackLeavesItUnwatched) {
    coordinator.setHotkeyHeld(true);
    // The order matters: the hotkey is held back first, so confirming it must not start the watch
    // on its own.
    settings.hotkeyChosen.set(false);
    settings.hotkeyChosen.set(true);
    EXPECT_EQ(keyboard.press(Key::rightControl), EventTap::Decision::pass);
    keyboard.release(Key::rightControl);

    coordinator.setHotkeyHeld(false);
    dictate("你好");
    EXPECT_THAT(pasted, ElementsAre("你好"));
}

TEST_F(GesturesTest, RearmingLeavesAHeldKeyAlone) {
    perform("down 你");
    // Both calls come with the key down and the take running. Starting the watch afresh would lose
    // one or the other, and "你好" would not arrive whole.
    coordinator.rearmHotkey();
    coordinator.updateHotkeyMonitor();
    perform("好 up 500");
    EXPECT_THAT(pasted, ElementsAre("你好"));
}

} // namespace
} // namespace quillo::test
