/*
 * Checks how a press of the hotkey reveals that something else reacts to the same key, and when
 * the user is told. The fixture puts a second program into the fake workspace; a test presses the
 * key, lets that program start recording or the input source change, and moves the fake clock on.
 * The result is read from the settings, where findings are kept, and from `notices`, where the rig
 * collects messages.
 */
#include "dictation/DictationRig.h"
#include "speech/SpeechEngine.h"

namespace quillo::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const RunningApplication rival{5001, "org.example.meet", "Meet"};

struct ConflictNoticeTest : testing::Test, DictationRig {
    ConflictNoticeTest() {
        workspace.applications.push_back(rival);
        workspace.processNames[rival.pid] = "meet";
    }

    /// Returns, with the key still down, at the moment when the probe reports.
    void pressWithRival() {
        press();
        // The rival starts recording after the press, not before. One that is already recording
        // when the key goes down would not be found.
        audio.recorders = {{rival.pid}};
        wait(1600ms);
        audio.recorders->clear();
    }

    void abandon() {
        // Another key typed while the hotkey is held breaks off the take, so no dictated text gets
        // in the way of the notice.
        type(Key::other);
        release();
    }

    void pressFnSwitchingTo(const QString& source) {
        press();
        // The source changes while fn is held, as if the system had reacted to the key. Passing
        // the source that is already set makes a press without any reaction.
        keyboard.inputSource = source;
        wait(100ms);
        release();
        wait(5s);
    }

    const QString warning = "快捷键冲突，请到菜单栏图标 → 设置换一个快捷键";
    const KeyConflicts rivalFound{{"rightControl", {{rival.pid, "Meet", "meet"}}}};
};

TEST_F(ConflictNoticeTest, ComesOnceAfterAQuietMomentAndTheFindingLastsUntilACleanPress) {
    pressWithRival();
    EXPECT_EQ(settings.keyConflicts.get(), rivalFound);
    wait(5s);
    abandon();
    // The 5 s with the key down do not count. The quiet moment runs from the end of the take and
    // lasts 2.5 s: nothing at 2490 ms, the notice 10 ms later.
    wait(2490ms);
    EXPECT_THAT(notices, IsEmpty());
    wait(10ms);
    EXPECT_EQ(notice(), warning + " for 3 s");

    // Forgetting the earlier writes shows that the second, equal finding is not written to the
    // defaults again.
    defaults.writtenKeys.clear();
    pressWithRival();
    abandon();
    wait(10s);
    EXPECT_EQ(notices.size(), 1);
    EXPECT_THAT(defaults.writtenKeys, testing::Not(testing::Contains("keyConflictProcesses")));

    // Nobody records during this press, so it is a clean one and clears the finding.
    tap();
    wait(2s);
    EXPECT_THAT(settings.keyConflicts.get(), IsEmpty());
}

TEST_F(ConflictNoticeTest, IsGivenUpWhenItComesTooLateOrTheConflictIsGone) {
    // The notice is dropped for three separate reasons: the key is held for 28 s more, the hotkey
    // is changed, or the rival quits.
    const std::vector<Task> cases{[this] { wait(28s); },
                                  [this] { settings.hotkey.set(HotkeyChoice::rightOption); },
                                  [this] { workspace.quit(rival); }};
    for (const Task& meanwhile : cases) {
        settings.keyConflicts.set({});
        pressWithRival();
        // Without a finding there would be no notice anyway, and the check at the end of the round
        // would prove nothing.
        ASSERT_EQ(settings.keyConflicts.get().size(), 1);
        meanwhile();
        coordinator.cancel();
        release();
        wait(10s);
        EXPECT_THAT(notices, IsEmpty());
    }
}

TEST_F(ConflictNoticeTest, AFindingAboutTheFormerHotkeyIsIgnored) {
    press();
    audio.recorders = {{rival.pid}};
    // The hotkey changes after the rival shows up but before the probe reports, so the report
    // concerns a key no longer in use.
    settings.hotkey.set(HotkeyChoice::rightOption);
    wait(10s);
    EXPECT_THAT(settings.keyConflicts.get(), IsEmpty());
}

TEST_F(ConflictNoticeTest, OnlyThePressThatBeginsATakeLooksForARival) {
    // Looking again with the rival already recording would find nothing and lose what the first look saw.
    const auto resumeInTail = [this] {
        // The second press comes 100 ms after the release, while the first take is still in its
        // tail, and continues it.
        wait(400ms);
        release();
        wait(100ms);
        press();
    };
    const auto pressDuringRecognition = [this] {
        // Holding the engine's queue keeps recognition from finishing, so the second press surely
        // falls into the transcribing phase.
        scheduler.holdQueue(SpeechEngine::queueLabel);
        say("你好");
        release();
        wait(200ms);
        ASSERT_EQ(phase(), Phase::transcribing);
        press();
    };
    for (const Task& pressAgain : std::vector<Task>{resumeInTail, pressDuringRecognition}) {
        settings.keyConflicts.set({});
        const TimePoint firstPress = scheduler.now();
        press();
        audio.recorders = {{rival.pid}};
        pressAgain();
        // Tops the time up to 2 s after the first press, past the 1.6 s at which the probe
        // reports. Resuming in the tail has used 500 ms, which leaves 1.5 s.
        wait(2s - (scheduler.now() - firstPress));
        EXPECT_EQ(settings.keyConflicts.get(), rivalFound);

        audio.recorders->clear();
        release();
        scheduler.releaseQueue(SpeechEngine::queueLabel);
        coordinator.cancel();
        wait(5s);
    }
}

TEST_F(ConflictNoticeTest, WhatTheSystemDoesOnFnIsRememberedForThatKeyOnly) {
    settings.hotkey.set(HotkeyChoice::fn);
    pressFnSwitchingTo("pinyin");
    pressFnSwitchingTo("us");
    EXPECT_EQ(settings.fnConflict.get(), FnConflict::inputSource);
    // The source is "us" already, so this press changes nothing and clears the finding.
    pressFnSwitchingTo("us");
    EXPECT_EQ(settings.fnConflict.get(), std::nullopt);
    EXPECT_THAT(notices, ElementsAre(warning));

    settings.fnConflict.set(FnConflict::emoji);
    // Setting the same key again keeps the finding; moving to another key drops it.
    settings.hotkey.set(HotkeyChoice::fn);
    EXPECT_EQ(settings.fnConflict.get(), FnConflict::emoji);
    settings.hotkey.set(HotkeyChoice::rightOption);
    EXPECT_EQ(settings.fnConflict.get(), std::nullopt);
}

TEST_F(ConflictNoticeTest, NothingIsInferredAboutFnWhenTheSystemTellsWhatItDoes) {
    settings.hotkey.set(HotkeyChoice::fn);
    keyboard.systemFnAction = Keyboard::FnAction::nothing;
    pressFnSwitchingTo("pinyin");
    pressWithRival();
    abandon();
    wait(10s);
    EXPECT_EQ(settings.fnConflict.get(), std::nullopt);
    EXPECT_THAT(settings.keyConflicts.get(), IsEmpty());
    EXPECT_THAT(notices, IsEmpty());
}

} // namespace
} // namespace quillo::test
