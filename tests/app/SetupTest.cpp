/*
 * Follows setup from launch to the last step and on to what happens when a permission is lost
 * later. Stored defaults and fake permissions are prepared first, since launch() picks the
 * wizard's step from them; later changes reach the app through refreshPermissions() or the wizard
 * model. The tests then read the step, the settings, the shown windows and whether the hotkey
 * works. Alerts are answered by an AlertResponder, and timed notices run on the fake scheduler.
 */
#include "AppFixture.h"
#include "onboarding/OnboardingModel.h"
#include "support/AlertResponder.h"
#include "support/ToneSpeech.h"
#include "support/WaitUntil.h"
#include "support/Widgets.h"

namespace quillo::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Step = OnboardingStep;

const RunningApplication systemSettings{50, "com.apple.systempreferences", "Settings"};
const RunningApplication prompt{51, systemPromptIdentifier, "Prompt"};

struct SetupTest : AppFixture {
    // Leaves finishing as the one thing still owed, given that the permissions are granted.
    // Clearing the defaults first lets a test call this repeatedly without carrying over what an
    // earlier round stored.
    void launchAtLastStep() {
        defaults.values.clear();
        defaults.set("microphoneVerified", true);
        defaults.set("hotkeyChosen", true);
        launch();
    }

    // Changing the fakes alone tells the app nothing; the refresh makes it look at them again.
    void setHotkeyAccess(bool isGranted) {
        permissions.accessibility = permissions.inputMonitoring = isGranted;
        refreshPermissions();
    }

    void switchTo(const RunningApplication& application) {
        workspace.bringToFront(application);
        scheduler.runPending();
    }

    /// Whether quitting the system's settings makes Quillo ask for the keyboard.
    bool returnsFromSystemSettings() {
        // Counting starts from zero here, so activations from launch or from an earlier round
        // cannot pass for a return.
        windowSystem.activations = 0;
        workspace.quit(systemSettings);
        scheduler.advance(5s);
        return windowSystem.activations > 0;
    }
};

TEST_F(SetupTest, TheNextStepIsTheFirstOneStillOwed) {
    struct Case {
        bool hasMicrophone, isVerified, hasAccess, needsTryIt, isDone;
        std::optional<Step> next;
    };
    // The steps are tried in the order mic, permissions, launch, and the first one owed wins. The
    // second row owes all three and still gives mic. In the fourth row access is granted, but the
    // outstanding practice keeps the user at permissions. The last row owes nothing, so there is
    // no step and setup counts as complete.
    for (const Case& test : std::vector<Case>{{false, true, true, false, true, Step::mic},
                                              {true, false, false, true, false, Step::mic},
                                              {true, true, false, false, true, Step::permissions},
                                              {true, true, true, true, true, Step::permissions},
                                              {true, true, true, false, false, Step::launch},
                                              {true, true, true, false, true, std::nullopt}}) {
        permissions.microphoneAccess =
            test.hasMicrophone ? MicrophoneAccess::authorized : MicrophoneAccess::denied;
        permissions.accessibility = permissions.inputMonitoring = test.hasAccess;
        defaults.set("microphoneVerified", test.isVerified);
        defaults.set("needsTryIt", test.needsTryIt);
        defaults.set("onboardingDone", test.isDone);
        const AppDelegate delegate(platform, {});
        EXPECT_EQ(delegate.nextOnboardingStep(), test.next);
        EXPECT_EQ(delegate.isSetupIncomplete(), test.next.has_value());
    }
}

TEST_F(SetupTest, TheHotkeyIsLiveOnlyForThePracticeAndOnlyOnceAccessIsGranted) {
    defaults.set("microphoneVerified", true);
    permissions.accessibility = permissions.inputMonitoring = false;
    launch();
    ASSERT_EQ(wizardStep(), Step::permissions);
    EXPECT_TRUE(settings().needsTryIt.get());
    EXPECT_EQ(phase(), Phase::idle);
    // The app is idle, so it is the held hotkey and not a pending model load that blocks
    // dictation.
    EXPECT_TRUE(coordinator().hotkeyHeld());

    app->window(WindowKey::onboarding)->showMinimized();
    setHotkeyAccess(true);
    // The grant brings the minimised wizard back to the screen by itself.
    EXPECT_THAT(shownWindows(), ElementsAre("欢迎使用Quillo官网版"));
    EXPECT_TRUE(hotkeyWorks());

    wizard().practice.set("你好");
    wizard().advanceFromPermissions();
    settle();
    ASSERT_EQ(wizardStep(), Step::launch);
    // The practice is over but setup is not yet finished, so the hotkey is shut off again until
    // the wizard closes.
    EXPECT_FALSE(hotkeyWorks());
}

TEST_F(SetupTest, WithoutAModelThePracticeSaysWhyAndWorksAfterAReload) {
    bundle.resourcesPath.clear();
    defaults.set("microphoneVerified", true);
    defaults.set("needsTryIt", true);
    launch();
    ASSERT_EQ(wizardStep(), Step::permissions);
    const auto texts = [this] { return shownTexts(*app->window(WindowKey::onboarding)); };

    // The attempt fails, but it is what makes the wizard show the reason. That text gives way to
    // the usual hint after three seconds.
    EXPECT_FALSE(startDictating());
    keyboard.release(Key::fn);
    EXPECT_THAT(texts(), testing::Contains("识别引擎不可用：缺少模型文件：r1.pak"));
    scheduler.advance(3s);
    EXPECT_THAT(texts(), testing::Contains("按住 Fn 开始说话"));

    // The reload reads the path again, so putting the models in place is enough and no restart is
    // needed.
    bundle.resourcesPath = toneResourcesPath();
    choose(statusMenu(), "重新加载识别引擎");
    EXPECT_TRUE(hotkeyWorks());
}

TEST_F(SetupTest, AnOpenWizardGoesBackToThePermissionThatIsWithdrawn) {
    launchAtLastStep();
    setHotkeyAccess(false);
    EXPECT_EQ(wizardStep(), Step::permissions);

    permissions.microphoneAccess = MicrophoneAccess::denied;
    refreshPermissions();
    EXPECT_EQ(wizardStep(), Step::mic);
    // Losing the microphone also discards its earlier verification, so granting access again would
    // not by itself complete that step.
    EXPECT_FALSE(settings().microphoneVerified.get());
}

TEST_F(SetupTest, AccessLostAfterSetupMeansThePracticeAgainEvenWhenItComesBack) {
    storeFinishedSetup();
    launch();
    setHotkeyAccess(false);
    // Losing access discards the hotkey choice as well. That is why setup stays incomplete after
    // access returns below.
    EXPECT_FALSE(settings().hotkeyChosen.get());
    EXPECT_EQ(windowSystem.policy, ActivationPolicy::regular);

    setHotkeyAccess(true);
    // With access back no window opens by itself; the status menu offers the way back to the
    // practice.
    EXPECT_THAT(shownWindows(), IsEmpty());
    choose(statusMenu(), "继续完成设置…");
    EXPECT_EQ(wizardStep(), Step::permissions);
}

TEST_F(SetupTest, TheWarmMicrophoneFollowsItsPermission) {
    storeFinishedSetup();
    defaults.set("keepMicWarm", true);
    launch();
    // Nothing is being dictated, so the open device is due to keepMicWarm alone.
    EXPECT_THAT(audio.openDevices(), ElementsAre(FakeAudioSystem::microphone));
    permissions.microphoneAccess = MicrophoneAccess::denied;
    refreshPermissions();
    EXPECT_THAT(audio.openDevices(), IsEmpty());
}

TEST_F(SetupTest, FinishingClosesTheWizardWithoutAQuestionAndFreesTheHotkey) {
    const AlertResponder alerts;
    launchAtLastStep();
    wizard().finish(OnboardingLoginChoice::enable);
    settle();
    EXPECT_THAT(shownWindows(), IsEmpty());
    EXPECT_TRUE(alerts.seen.empty());
    EXPECT_FALSE(app->isSetupIncomplete());
    EXPECT_EQ(windowSystem.policy, ActivationPolicy::accessory);

    // The notice stays for 3000 ms: still there at 2999, gone one later.
    scheduler.advance(2999ms);
    EXPECT_EQ(notice(), "设置完成，按住 Fn 随时说话");
    scheduler.advance(1ms);
    EXPECT_EQ(notice(), "");
    EXPECT_TRUE(hotkeyWorks());
}

TEST_F(SetupTest, TheClosingNoticeLeavesARunningTakeItsDisplay) {
    storeFinishedSetup();
    launch({"--show", "onboarding", "--step", "1"});
    ASSERT_TRUE(startDictating());
    wizard().finish(OnboardingLoginChoice::keepExisting);
    settle();
    // The finished wizard neither stops the take nor puts its closing notice over the recording
    // display.
    EXPECT_EQ(phase(), Phase::recording);
    EXPECT_EQ(notice(), "");
}

TEST_F(SetupTest, TheLoginChoiceIsKeptUnlessItCouldNotBeCarriedOut) {
    using Choice = OnboardingLoginChoice;
    using Status = LoginItem::Status;
    struct Case {
        Choice choice;
        Status before;
        std::optional<QString> error;
        Status after;
        bool consent;
    };
    // Consent follows the state that was reached, not the wish: in the second row enabling fails
    // with "read-only", the login item stays unregistered and consent is stored as false. Keeping
    // an enabled item counts as consent.
    for (const Case& test :
         std::vector<Case>{{Choice::enable, Status::notRegistered, {}, Status::enabled, true},
                           {Choice::enable, Status::notRegistered, "read-only", Status::notRegistered, false},
                           {Choice::disable, Status::enabled, {}, Status::notRegistered, false},
                           {Choice::keepExisting, Status::enabled, {}, Status::enabled, true}}) {
        // The fake login item lives outside the defaults that launchAtLastStep() clears, so each
        // row sets it explicitly.
        loginItem.current = test.before;
        loginItem.error = test.error;
        launchAtLastStep();
        wizard().finish(test.choice);
        settle();
        EXPECT_EQ(loginItem.current, test.after);
        EXPECT_EQ(settings().loginItemConsent.get(), test.consent);
    }
}

TEST_F(SetupTest, TheWizardCannotBeFinishedWithAStepMissing) {
    launchAtLastStep();
    settings().hotkeyChosen.set(false);
    // finish() checks the stored steps again and sends the wizard back to the one that is missing
    // instead of closing it.
    wizard().finish(OnboardingLoginChoice::enable);
    EXPECT_EQ(wizardStep(), Step::permissions);

    launchAtLastStep();
    settings().microphoneVerified.set(false);
    wizard().finish(OnboardingLoginChoice::enable);
    EXPECT_EQ(wizardStep(), Step::mic);
    EXPECT_FALSE(settings().onboardingDone.get());
}

TEST_F(SetupTest, ClosingTheWizardAsksWhetherToQuitAndLeavesItOpen) {
    const QString explanation = "关闭设置向导将退出应用。之后可从启动台或「应用程序」再次打开。";
    defaults.set("microphoneVerified", true);
    launch({"--show", "onboarding", "--step", "1"});
    AlertResponder alerts("取消");
    app->window(WindowKey::onboarding)->close();
    settle();
    EXPECT_FALSE(desktop.terminated);

    ASSERT_TRUE(startDictating());
    alerts.answer = "退出";
    app->window(WindowKey::onboarding)->close();
    settle();
    EXPECT_TRUE(desktop.terminated);
    // The fake desktop just records the request to quit. The wizard is still shown, so its own
    // close event was refused even though the answer was 退出.
    EXPECT_THAT(shownWindows(), ElementsAre("欢迎使用Quillo官网版"));

    ASSERT_EQ(alerts.seen.size(), 2U);
    EXPECT_EQ(alerts.seen[0].message, "退出Quillo官网版？");
    EXPECT_THAT(alerts.seen[0].buttons, ElementsAre("退出", "取消"));
    EXPECT_EQ(alerts.seen[0].informativeText, explanation);
    // A running take puts its warning in front of the usual explanation, because quitting would
    // lose the sentence.
    EXPECT_EQ(alerts.seen[1].informativeText, "正在录音或识别，退出会丢弃这一句。\n\n" + explanation);
}

TEST_F(SetupTest, QuittingTheSystemsSettingsReturnsToTheWizardThatSentTheUserThere) {
    permissions.accessibility = permissions.inputMonitoring = false;
    launch();
    // Another window takes the focus, so the wizard is not already active when the returns are
    // tested.
    QWidget elsewhere;
    elsewhere.show();
    elsewhere.activateWindow();
    ASSERT_TRUE(waitUntil([&] { return elsewhere.isActiveWindow(); }));
    windowSystem.grantsActivation = false;
    scheduler.advance(5s);
    const RunningApplication quillo{52, bundle.identifier, "Quillo"};

    app->permissions().requestAccessibility();
    // The system's prompt comes to the front between the request and the settings, and must not
    // break the link between the two.
    switchTo(prompt);
    switchTo(systemSettings);
    EXPECT_TRUE(app->permissions().hasOpenedEventAccessSettings.get());
    EXPECT_TRUE(returnsFromSystemSettings());

    // Going from Quillo to the settings counts as being sent there. A detour to the editor is
    // forgiven below one second: after 999 ms quitting the settings still brings the wizard back,
    // after 1000 ms it does not.
    for (const auto& [away, returns] : {std::pair(999ms, true), {1000ms, false}}) {
        switchTo(quillo);
        switchTo(systemSettings);
        switchTo(FakeWorkspace::editor);
        scheduler.advance(away);
        EXPECT_EQ(returnsFromSystemSettings(), returns);
    }

    // No switch to Quillo comes before this one, so quitting the settings must leave the focus
    // alone.
    switchTo(systemSettings); // By the user's own hand.
    EXPECT_FALSE(returnsFromSystemSettings());
}

} // namespace
} // namespace quillo::test
