/*
 * Checks that the coordinator follows settings, permissions and devices as they change: which
 * language its model is loaded for, and which microphone it keeps open between takes. The fixture
 * starts before setup, so a test that wants a transcript calls load() first. Results are read from
 * notices, pasted text and the fake audio system's open devices.
 */
#include "dictation/DictationRig.h"
#include "speech/SpeechEngine.h"
#include "support/ToneSpeech.h"

namespace quillo::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct FollowingSettingsTest : testing::Test, DictationRig {
    FollowingSettingsTest() : DictationRig(Start::beforeSetup) {}

    void load() {
        coordinator.ensureModelLoaded();
        scheduler.runPending();
    }

    /// The tone model tells which language it was loaded for.
    QString loadedLanguage() {
        dictate("<language>");
        return pasted.isEmpty() ? QString() : pasted.takeLast();
    }
};

TEST_F(FollowingSettingsTest, APressTellsHowFarTheModelHasCome) {
    settings.language.set(RecognitionLanguage::yue);
    tap();
    EXPECT_EQ(notice(), "请先完成设置 for 1.8 s");

    // The cleared path makes the load fail, but the held queue keeps that failure from arriving,
    // so the tap meets a load still under way.
    bundle.resourcesPath.clear();
    scheduler.holdQueue(SpeechEngine::queueLabel);
    load();
    tap();
    EXPECT_EQ(notice(), "模型加载中，请稍候 for 1.8 s");

    scheduler.releaseQueue(SpeechEngine::queueLabel);
    scheduler.runPending();
    // A good path alone mends nothing: the failure is still the phase 5 s later, until load() asks
    // again.
    bundle.resourcesPath = toneResourcesPath();
    wait(5s);
    const QString reason = phase().message;
    EXPECT_TRUE(reason.startsWith("缺少模型文件：")) << reason;
    tap();
    EXPECT_EQ(notice(), "识别引擎不可用：" + reason + " for 3 s");

    load();
    EXPECT_EQ(loadedLanguage(), "yue");
    coordinator.ensureModelLoaded();
    EXPECT_EQ(phase(), Phase::idle);
}

TEST_F(FollowingSettingsTest, OfTheLanguagesChosenDuringATakeTheLastIsLoadedAfterIt) {
    load();
    press();
    settings.language.set(RecognitionLanguage::en);
    say("<language>");
    settings.language.set(RecognitionLanguage::yue);
    // The take under way keeps the model it began with, hence "auto" below; "en" and "yue" both
    // wait, and "yue" must win as the later.
    wait(500ms);
    // The take ends where the second request would come round again before the first.
    release();
    wait(3s);
    EXPECT_THAT(pasted, ElementsAre("auto"));
    EXPECT_EQ(loadedLanguage(), "yue");

    // Nor does a request that was put off undo one made after the take.
    press();
    settings.language.set(RecognitionLanguage::en);
    release();
    settings.language.set(RecognitionLanguage::zh);
    wait(3s);
    EXPECT_EQ(loadedLanguage(), "zh");
}

TEST_F(FollowingSettingsTest, TheMicrophoneStaysOpenOnlyWhenWantedAllowedAndOfUse) {
    const auto openDevices = [this] {
        wait(1s);
        return audio.openDevices();
    };
    permissions.microphoneAccess = MicrophoneAccess::denied;
    settings.keepMicWarm.set(true);
    EXPECT_THAT(openDevices(), IsEmpty());
    permissions.microphoneAccess = MicrophoneAccess::authorized;
    coordinator.applyRecorderSettings();
    EXPECT_THAT(openDevices(), ElementsAre(FakeAudioSystem::microphone));

    audio.inputDevices.push_back({2, "usb", "USB"});
    // Exactly one device is listed, so the former microphone has been closed and not merely joined
    // by the new one.
    settings.micDeviceUID.set("usb");
    EXPECT_THAT(openDevices(), ElementsAre(2));
    const int attempts = audio.openAttempts;
    // Setting the value it already has must not reopen the device, which would show as another
    // attempt.
    settings.micDeviceUID.set("usb");
    wait(1s);
    EXPECT_EQ(audio.openAttempts, attempts);

    settings.hotkeyChosen.set(false);
    EXPECT_THAT(openDevices(), IsEmpty());
    settings.hotkeyChosen.set(true);
    EXPECT_THAT(openDevices(), ElementsAre(2));
    coordinator.shutdown();
    EXPECT_THAT(openDevices(), IsEmpty());
}

TEST_F(FollowingSettingsTest, AnOutputThatACrashLeftMutedSoundsAgainAtLaunch) {
    // Plays the part of an earlier run that muted the speaker and noted its UID. Constructing the
    // coordinator is enough to undo it.
    defaults.set("outputMutedDeviceUID", QString("speaker"));
    audio.muted[FakeAudioSystem::speaker] = true;
    const DictationCoordinator relaunched(platform, settings);
    EXPECT_FALSE(audio.muted[FakeAudioSystem::speaker]);
}

} // namespace
} // namespace quillo::test
