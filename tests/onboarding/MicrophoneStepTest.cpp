/*
 * Plays the wizard's microphone step as a user would: clicking buttons, answering the system's
 * question, speaking and swapping devices. The outcome is read from the shown texts, the open
 * devices and the settings. The microphone is open only while access is granted and the step is on
 * screen, and a heard voice unlocks the way on until a new grant or another microphone chosen
 * during the step voids it.
 */
#include "support/CapturedLog.h"
#include "support/Testing.h"
#include "support/Widgets.h"
#include "support/Wizard.h"

#include <QAbstractButton>

namespace quillo::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;

const QString anotherMicrophone = "换个麦克风…";
// Markup and %1 in the name show that it is displayed literally, neither rendered as rich text nor
// filled in as a placeholder.
const AudioDevice usb{2, "usb", "<b>USB</b> %1"};

struct MicrophoneStepTest : testing::Test, Wizard {
    QStringList texts() const { return shownTexts(*view); }
    bool canGoOn() const { return shown<QAbstractButton>(*view, "下一步").isEnabled(); }

    const CapturedLog log;
};

TEST_F(MicrophoneStepTest, AskingGrantingAndSpeakingLeadsToTheNextStep) {
    setMicrophoneAccess(MicrophoneAccess::notDetermined);
    open(OnboardingStep::mic);
    EXPECT_THAT(texts(), Contains("打开麦克风，Quillo官网版才能听见你说话"));
    EXPECT_THAT(audio.openDevices(), IsEmpty());

    click(*view, "允许");
    permissions.answerMicrophone(MicrophoneAccess::authorized);
    scheduler.advance(1s);
    EXPECT_THAT(texts(), IsSupersetOf<QString>({"已开启",
                                                "正在使用：内置麦克风（本机内建，戴耳机也请对着电脑说）"
                                                " 请说话，让音量条明显跳到 3 格以上。",
                                                "对着电脑说话，让音量条跳到 3 格以上才能下一步"}));
    // Just short of three bars; the 0.01 further down is just past them.
    speak(0.009F);
    EXPECT_FALSE(canGoOn());
    EXPECT_FALSE(settings.microphoneVerified.get());

    speak(0.01F);
    EXPECT_THAT(texts(), Contains("已听到"));
    EXPECT_TRUE(settings.microphoneVerified.get());

    steps.clear();
    click(*view, "下一步");
    // Earlier entries were cleared above; the single click records the new step twice.
    EXPECT_THAT(steps, ElementsAre(OnboardingStep::permissions, OnboardingStep::permissions));
    EXPECT_THAT(texts(), IsSupersetOf<QString>({"授权并试说", "2 / 3"}));
    EXPECT_THAT(audio.openDevices(), IsEmpty());
}

TEST_F(MicrophoneStepTest, ADeniedMicrophoneOffersItsPaneAndARestrictedOneNothing) {
    setMicrophoneAccess(MicrophoneAccess::restricted);
    open(OnboardingStep::mic);
    EXPECT_THAT(allShown<QAbstractButton>(*view, "允许"), IsEmpty());
    EXPECT_THAT(allShown<QAbstractButton>(*view, "打开系统设置"), IsEmpty());
    EXPECT_THAT(audio.openDevices(), IsEmpty());

    setMicrophoneAccess(MicrophoneAccess::denied);
    click(*view, "打开系统设置");
    EXPECT_THAT(desktop.openedPanes, ElementsAre(SettingsPane::microphonePrivacy));

    // Changed on the fake alone, so the wizard has to find it by itself within a second.
    permissions.microphoneAccess = MicrophoneAccess::authorized;
    scheduler.advance(1s);
    EXPECT_THAT(audio.openDevices(), ElementsAre(FakeAudioSystem::microphone)) << "found by polling";
}

TEST_F(MicrophoneStepTest, AfterThreeSilentSecondsItOffersAnotherMicrophoneUntilAVoiceIsHeard) {
    open(OnboardingStep::mic);
    scheduler.advance(2999ms);
    EXPECT_THAT(texts(), Not(Contains(anotherMicrophone)));
    scheduler.advance(1ms);
    click(*view, anotherMicrophone);
    EXPECT_THAT(desktop.openedPanes, ElementsAre(SettingsPane::soundInput));
    EXPECT_THAT(texts(), Contains("在打开的「声音 → 输入」里选好麦克风，回到这里再说几句。"));

    speak();
    EXPECT_THAT(texts(), Not(Contains(anotherMicrophone)));
}

TEST_F(MicrophoneStepTest, ARestartOrAVoiceVoidsTheWaitForSilence) {
    open(OnboardingStep::mic);
    scheduler.advance(2s);
    settings.micDeviceUID.set("absent");
    // Makes four seconds in all, but only two since the changed setting restarted the test, so the
    // offer is not due.
    scheduler.advance(2s);
    EXPECT_THAT(texts(), Not(Contains(anotherMicrophone)));
    speak();
    scheduler.advance(10s);
    EXPECT_THAT(texts(), Not(Contains(anotherMicrophone)));
}

TEST_F(MicrophoneStepTest, WithoutAMicrophoneItSaysSoAtOnceAndGoesOnWhenOneComes) {
    audio.unplug(FakeAudioSystem::microphone);
    open(OnboardingStep::mic);
    // No clock has been advanced: a failed start offers the other microphone without the three
    // silent seconds.
    EXPECT_THAT(texts(),
                IsSupersetOf<QString>({"没能使用本机麦克风。可先在菜单栏换设备，或暂时离开本页再回来。",
                                       "没能用上本机麦克风，可在菜单栏换设备后再试", anotherMicrophone}));

    audio.plugIn(usb);
    scheduler.advance(1s);
    EXPECT_THAT(texts(), Contains("正在使用：<b>USB</b> %1 请说话，让音量条明显跳到 3 格以上。"));
    speak();
    EXPECT_TRUE(canGoOn());

    audio.unplug(usb.id);
    scheduler.advance(1s);
    EXPECT_THAT(texts(), Contains("没能用上本机麦克风，可在菜单栏换设备后再试"));
    EXPECT_TRUE(canGoOn()) << "what was heard stays heard";
}

TEST_F(MicrophoneStepTest, TestsTheMicrophoneThatDictationWillUseAndAsksAgainForANewOne) {
    audio.plugIn(usb);
    open(OnboardingStep::mic);
    speak();

    settings.micDeviceUID.set(usb.uid);
    scheduler.advance(1s);
    EXPECT_THAT(audio.openDevices(), ElementsAre(usb.id));
    // The new device must be heard before going on, while the stored verification from the first
    // one remains.
    EXPECT_FALSE(canGoOn());
    EXPECT_TRUE(settings.microphoneVerified.get());

    // Although usb is now the system default, the built-in microphone opens until preferBuiltInMic
    // is turned off; then usb follows at once, with no clock advanced.
    audio.defaultInputID = usb.id;
    settings.micDeviceUID.set("");
    EXPECT_THAT(audio.openDevices(), ElementsAre(FakeAudioSystem::microphone));
    settings.preferBuiltInMic.set(false);
    EXPECT_THAT(audio.openDevices(), ElementsAre(usb.id));
}

TEST_F(MicrophoneStepTest, AVoiceSurvivesLeavingTheStepButNotANewGrant) {
    open(OnboardingStep::mic);
    speak();
    model().advanceFromMicrophone();
    // A setting changed while another step is current leaves the heard voice standing, unlike one
    // changed while this step is merely hidden, which the next test covers.
    settings.micDeviceUID.set("chosen on another step");
    navigator.target.set(OnboardingStep::mic);
    EXPECT_TRUE(model().state().heardVoice);
    EXPECT_THAT(audio.openDevices(), Not(IsEmpty()));

    setMicrophoneAccess(MicrophoneAccess::denied);
    EXPECT_THAT(audio.openDevices(), IsEmpty());
    setMicrophoneAccess(MicrophoneAccess::authorized);
    EXPECT_FALSE(model().state().heardVoice);
}

TEST_F(MicrophoneStepTest, NeverListensOffScreenButAsksAgainForAMicrophoneChosenThere) {
    open(OnboardingStep::mic);
    speak();
    view->hide();
    // No device may open for this change while the view is hidden. Its effect appears on showing,
    // when the voice has to be heard again.
    settings.micDeviceUID.set("built-in");
    EXPECT_THAT(audio.openDevices(), IsEmpty());

    view->show();
    EXPECT_THAT(audio.openDevices(), Not(IsEmpty()));
    EXPECT_FALSE(model().state().heardVoice);
    view.reset();
    EXPECT_THAT(audio.openDevices(), IsEmpty());
}

} // namespace
} // namespace quillo::test
