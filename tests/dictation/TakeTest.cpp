/*
 * Follows single takes from the press to the pasted text or the notice that explains its absence.
 * The tests move the fake clock to just before and just after each time limit, and cut off the
 * microphone, the speech or the engine to reach the ways a take can fail. Stalling the engine's
 * queue keeps a result pending, so that cancelling, timing out or starting anew can overtake it.
 * held() lists what a running take has claimed, to show that each ending gives it back.
 */
#include "dictation/DictationRig.h"
#include "dictation/hotkey/HotkeyMonitor.h"
#include "speech/SpeechEngine.h"
#include "support/ToneSpeech.h"

namespace quillo::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct TakeTest : testing::Test, DictationRig {
    void stallEngine() { scheduler.holdQueue(SpeechEngine::queueLabel); }

    void resumeEngine() {
        scheduler.releaseQueue(SpeechEngine::queueLabel);
        scheduler.runPending();
    }

    /// What a take holds while it records.
    QStringList held() {
        // The order of the names is fixed, and ElementsAre relies on it.
        QStringList names;
        if (!audio.openDevices().empty())
            names << "microphone";
        if (audio.muted[FakeAudioSystem::speaker])
            names << "speaker";
        if (machine.awakeHolders > 0)
            names << "sleep";
        if (coordinator.hotkey().watchesInput())
            names << "other keys";
        return names;
    }
};

TEST_F(TakeTest, SaysWhyItCannotStart) {
    permissions.microphoneAccess = MicrophoneAccess::notDetermined;
    tap();
    EXPECT_EQ(notice(), "请先允许麦克风权限 for 1.8 s");
    // The first tap only asked for permission. After the refusal the second must not ask again, so
    // the requests stay at 1, and no device has been opened.
    permissions.answerMicrophone(MicrophoneAccess::denied);
    tap();
    EXPECT_EQ(notice(), "麦克风权限未开启，请在系统设置中允许「Quillo官网版」 for 3 s");
    EXPECT_EQ(permissions.microphoneRequests, 1);
    EXPECT_EQ(audio.openAttempts, 0);

    permissions.microphoneAccess = MicrophoneAccess::authorized;
    audio.unplug(FakeAudioSystem::microphone);
    press();
    // Without a device the take fails at the press itself; the key has not been let go.
    EXPECT_EQ(phase(), Phase::idle);
    EXPECT_EQ(notice(), "麦克风不可用：没有可用的麦克风 for 2.5 s");
}

TEST_F(TakeTest, ListensPastTheReleaseForAsLongAsTheUserSpeaksUpToALimit) {
    const Samples oneTone = toneSpeech("你");
    // A stretch from inside the tone, so that its beginning does not blur the timing.
    const SampleSpan sound = SampleSpan(oneTone).subspan(1600, 1600);
    // Recording goes on for 180 ms after the last sound, but for at least 200 ms and at most 600
    // ms after the release. One tenth of a second of speech gives 100 + 180 = 280 ms, three give
    // 480 ms, and twenty run into the limit.
    const std::vector<std::pair<int, Duration>> cases{{0, 200ms}, {1, 280ms}, {3, 480ms}, {20, 600ms}};
    for (const auto& [tenthsSpoken, tail] : cases) {
        press();
        wait(1s);
        release();
        const TimePoint releasedAt = scheduler.now();
        for (int tenth = 0; phase() == Phase::recording; ++tenth) {
            startSaying(tenth < tenthsSpoken ? sound : SampleSpan());
            // Looks at the phase after every 10 ms, which is how finely the length of the tail is
            // measured.
            for (int step = 0; step < 10 && phase() == Phase::recording; ++step)
                wait(10ms);
        }
        EXPECT_EQ(toSeconds(scheduler.now() - releasedAt), toSeconds(tail));
        wait(1s);
    }
}

TEST_F(TakeTest, ATakeWithNothingInItEndsWithoutRecognition) {
    tap(1s);
    wait(200ms);
    EXPECT_EQ(notice(), "没有听到说话声 for 1.2 s");

    // A microphone that delivers nothing is reported from 400 ms of holding on, not at 390 ms. One
    // that fell silent after 200 ms of sound passes without a notice, and with 201 ms there was
    // enough to say that no speech was heard.
    const std::vector<std::tuple<Duration, Duration, QString>> cases{
        {0ms, 400ms, "没有收到麦克风的声音，请再按一次；仍不行请检查输入设备 for 2.5 s"},
        {0ms, 390ms, "no notice"},
        {200ms, 1s, "no notice"},
        {201ms, 1s, "没有听到说话声 for 1.2 s"}};
    for (const auto& [delivering, thenDead, expected] : cases) {
        press();
        microphoneDelivers = true;
        wait(delivering);
        microphoneDelivers = false;
        wait(thenDead);
        release();
        wait(200ms);
        EXPECT_EQ(phase(), Phase::idle);
        EXPECT_EQ(notice(), expected);
        EXPECT_EQ(hud().mode.get(), Mode::hidden);
    }
}

TEST_F(TakeTest, EveryWayOfEndingLetsGoOfEverything) {
    settings.muteOutputWhileRecording.set(true);
    // The sound stops and the attempt to reopen the device fails, so the take gives up by itself
    // with the key still down.
    const auto loseMicrophone = [this] {
        microphoneDelivers = false;
        audio.failingOpens = 1;
        while (phase() == Phase::recording)
            wait(10ms);
        EXPECT_EQ(notice(), "麦克风反复切换，本次未识别，请再说一次 for 2 s");
        microphoneDelivers = true;
    };
    // The setting changes while the speaker is muted. The take must still unmute what it muted,
    // though the setting is now off.
    const auto releaseWithMutingOff = [this] {
        settings.muteOutputWhileRecording.set(false);
        release();
        wait(200ms);
        settings.muteOutputWhileRecording.set(true);
    };
    const auto cancelInTail = [this] {
        release();
        coordinator.cancel();
    };
    const auto shutDownInTail = [this] {
        release();
        coordinator.shutdown();
    };
    // Shutting down comes last, since the other rounds need a working coordinator.
    for (const Task& end :
         std::vector<Task>{releaseWithMutingOff, cancelInTail, loseMicrophone, shutDownInTail}) {
        press();
        say("你好");
        EXPECT_THAT(held(), ElementsAre("microphone", "speaker", "sleep", "other keys"));
        end();
        EXPECT_THAT(held(), IsEmpty());
        EXPECT_EQ(hud().mode.get(), Mode::hidden);
        // After a lost microphone the key is still down, and the next round must begin with it up.
        release();
        wait(2s);
    }
    // Of the four endings only the release delivers.
    EXPECT_THAT(pasted, ElementsAre("你好"));
    EXPECT_EQ(scheduler.timerCount(), 0);
}

TEST_F(TakeTest, ShowsLevelsAndLiveTextAndCarriesALongTakeOverItsCuts) {
    press();
    say("你好世界");
    EXPECT_GT(std::ranges::max(hud().levels.get()), 0.8);
    wait(600ms);
    EXPECT_EQ(hud().liveText.get(), "你好世界");

    // Only the last six seconds are looked at.
    wait(6s);
    // "你好世界" has left the window by now, and the ellipsis stands for it.
    say("今天");
    wait(800ms);
    EXPECT_EQ(hud().liveText.get(), "…今天");

    // The pause is cut after 20 s; what came before the cut is then known for good.
    wait(10s);
    say("我们");
    wait(800ms);
    EXPECT_EQ(hud().liveText.get(), "你好世界，今天。我们");

    say("来了");
    release();
    wait(200ms);
    // The live text had a full stop after "今天" that is gone here: the punctuation of a preview is
    // provisional.
    EXPECT_THAT(pasted, ElementsAre("你好世界，今天我们来了。"));
    // Shows that no text of the long take is carried into the next.
    dictate("张三");
    EXPECT_EQ(pasted.last(), "张三");
}

TEST_F(TakeTest, APreviewOfAnEarlierTakeIsNotShown) {
    stallEngine();
    press();
    say("你好");
    // Another key abandons the take while the preview of "你好" waits in the stalled queue. It is
    // let through only when the next take is already recording.
    type(Key::other);
    release();
    press();
    resumeEngine();
    EXPECT_EQ(phase(), Phase::recording);
    EXPECT_EQ(hud().liveText.get(), "");
}

TEST_F(TakeTest, EndsByItselfAfterThreeMinutesAndStillDelivers) {
    // Two taps make the take hands-free, so no release can end it.
    tap();
    tap();
    say("你好");
    wait(178s);
    say("世界");
    // Brings the take to 10 ms short of the limit.
    wait(90ms);
    EXPECT_EQ(phase(), Phase::recording);
    wait(10ms);
    EXPECT_THAT(pasted, ElementsAre("你好世界"));
    EXPECT_EQ(notice(), "单次最长 3 分钟，已自动结束 for 1.5 s");

    // It is no longer hands-free, so this press starts a take and its release counts.
    dictate("今天");
    EXPECT_THAT(pasted, ElementsAre("你好世界", "今天"));
}

TEST_F(TakeTest, AResultThatComesAfterTheTimeoutIsDropped) {
    stallEngine();
    press();
    say("你好");
    release();
    // The tail of 200 ms comes first, and the 20 s count from its end.
    wait(200ms + 20s - 10ms);
    EXPECT_EQ(phase(), Phase::transcribing);
    wait(10ms);
    EXPECT_EQ(notice(), "识别超时，请再试一次 for 2.5 s");
    // The take is over for the user, but the engine is still busy with it, so a new one is
    // refused.
    tap();
    EXPECT_EQ(notice(), "上一句还在识别，请稍候 for 1.8 s");

    resumeEngine();
    dictate("世界");
    EXPECT_THAT(pasted, ElementsAre("世界"));
    // The late "你好" is neither pasted nor reported; both notices date from before the engine
    // resumed.
    EXPECT_EQ(notices.size(), 2);
}

TEST_F(TakeTest, ACancelledRecognitionNeitherDeliversNorTimesOut) {
    stallEngine();
    dictate("你好");
    coordinator.cancel();
    EXPECT_EQ(phase(), Phase::idle);
    EXPECT_EQ(hud().mode.get(), Mode::hidden);
    resumeEngine();
    // Well past the 20 s limit, so a timeout left running would have shown its notice.
    wait(30s);
    EXPECT_EQ(pasteboard.read(), "");
    EXPECT_THAT(notices, IsEmpty());
}

} // namespace
} // namespace quillo::test
