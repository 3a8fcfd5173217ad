/*
 * Checks what a launch shows, stores and changes on the system, depending on settings,
 * permissions, arguments and the place it starts from. A test prepares the fakes, calls launch()
 * and compares the outcome. Time passes only through the scheduler, so a deadline can be checked
 * on both sides, one millisecond apart. A further launch() in the same test keeps the fakes as
 * they are and so plays the next start of the same installation.
 */
#include "AppFixture.h"
#include "desktop/ChildProcess.h"
#include "hud/HUDController.h"
#include "support/AlertResponder.h"

#include <QCoreApplication>

namespace quillo::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Step = OnboardingStep;

struct LaunchTest : AppFixture {
    HUDModel& hud() { return coordinator().hud().model(); }
};

TEST_F(LaunchTest, AFreshInstallOpensTheWizardAndRemovesALeftOverLoginItem) {
    // Enabled without any stored consent, which is how an earlier installation would leave it.
    loginItem.current = LoginItem::Status::enabled;
    launch();
    EXPECT_THAT(shownWindows(), ElementsAre("欢迎使用Quillo官网版"));
    EXPECT_EQ(wizardStep(), Step::mic);
    EXPECT_EQ(windowSystem.policy, ActivationPolicy::regular);
    EXPECT_EQ(loginItem.current, LoginItem::Status::notRegistered);
    EXPECT_EQ(settings().hotkey.get(), HotkeyChoice::fn);
    // The key is already chosen by default, but it starts nothing while the wizard is unfinished.
    EXPECT_FALSE(hotkeyWorks());
}

TEST_F(LaunchTest, WithoutAnFnKeyAFreshInstallGetsRightControlEvenIfItQuitsAtOnce) {
    keyboard.reportsFn = false;
    // This path brings up the alert about the installation disk, and the answer below quits there.
    // Both launches end that way, yet the default hotkey has to be settled.
    bundle.path = "/Volumes/Quillo/Quillo.app";
    const AlertResponder alerts("退出");
    launch();
    ASSERT_TRUE(desktop.terminated);
    launch();
    EXPECT_EQ(settings().hotkey.get(), HotkeyChoice::rightControl);

    // The keyboard still reports no Fn, but a stored choice is kept: the default is only for an
    // installation without one.
    settings().hotkey.set(HotkeyChoice::fn);
    launch();
    EXPECT_EQ(settings().hotkey.get(), HotkeyChoice::fn);
}

TEST_F(LaunchTest, AfterSetupItLoadsTheModelShowsNothingAndRestoresTheLoginItem) {
    storeFinishedSetup();
    // The consent is what tells this case from the fresh install, where the same launch removes
    // the login item.
    defaults.set("loginItemConsent", true);
    // Starts from the opposite value, so that the check below proves the launch set it.
    windowSystem.policy = ActivationPolicy::regular;
    // Only the first "--show" counts. It names no surface, so the "settings" after it opens
    // nothing, and "--step" alone does not open the wizard.
    launch({"--step", "2", "--show", "nonsense", "--show", "settings"});
    EXPECT_THAT(shownWindows(), IsEmpty());
    EXPECT_EQ(phase(), Phase::idle);
    EXPECT_EQ(windowSystem.policy, ActivationPolicy::accessory);
    EXPECT_EQ(loginItem.current, LoginItem::Status::enabled);
    EXPECT_TRUE(hotkeyWorks());

    // Withdrawn while running. No refresh is asked for here, so Quillo has to notice by itself as
    // time passes.
    permissions.accessibility = false;
    scheduler.advance(60s);
    EXPECT_FALSE(app->permissions().accessibilityGranted.get());
}

TEST_F(LaunchTest, APermissionWithdrawnSinceTheLastRunReopensTheWizardAtItsStep) {
    storeFinishedSetup();
    permissions.accessibility = permissions.inputMonitoring = false;
    launch();
    EXPECT_EQ(wizardStep(), Step::permissions);
    // Only the step that lost its permission is undone. The microphone stays verified, so the
    // wizard does not begin from the start.
    EXPECT_FALSE(settings().hotkeyChosen.get());
    EXPECT_TRUE(settings().microphoneVerified.get());

    // Now both steps lack a permission, and the wizard opens at the earlier one.
    permissions.microphoneAccess = MicrophoneAccess::denied;
    launch();
    EXPECT_EQ(wizardStep(), Step::mic);
    EXPECT_FALSE(settings().microphoneVerified.get());
    EXPECT_EQ(phase(), Phase::waitingForSetup);
}

TEST_F(LaunchTest, ANamedSurfaceIsShownAndTheLoginItemLeftAlone) {
    const std::vector<std::pair<QString, QStringList>> cases{{"settings", {"Quillo官网版-设置"}},
                                                             {"onboarding", {"欢迎使用Quillo官网版"}},
                                                             {"hotwords", {"Quillo官网版-热词"}},
                                                             {"hud", {}},
                                                             {"hud-busy", {}}};
    // Without consent a plain launch would remove this login item, as the first test shows. No
    // request at all may come from a launch that names a surface.
    loginItem.current = LoginItem::Status::enabled;
    for (const auto& [target, windows] : cases) {
        // Each surface meets a fresh install, whatever the launch before it stored. The overlay's
        // two targets also show that naming a surface keeps the wizard away.
        defaults.values.clear();
        launch({"--show", target});
        EXPECT_EQ(shownWindows(), windows) << target;
    }
    EXPECT_EQ(loginItem.changeRequests, 0);
}

TEST_F(LaunchTest, OnlyAWellFormedFirstStepArgumentPicksTheWizardsStep) {
    storeFinishedSetup();
    // Steps count from 0: microphone, permissions, launch. So "2" is the last one, and without the
    // argument the wizard opens at the first.
    launch({"--step", "2", "--show", "onboarding"});
    EXPECT_EQ(wizardStep(), Step::launch);
    launch({"--show", "onboarding"});
    EXPECT_EQ(wizardStep(), Step::mic);

    // A sign and leading zeros are still a number, here 1.
    EXPECT_EQ(stepArgument({"--step", "+01"}), Step::permissions);
    // Of these, 3 and -1 lie outside 0 to 2 and the others are not whole numbers in the accepted
    // form. The valid "--step 1" that follows must not make up for them.
    for (const char* value : {"3", "-1", "x", "", " 1", "1.0", "--step"})
        EXPECT_EQ(stepArgument({"--step", value, "--step", "1"}), std::nullopt) << value;
    // A flag at the end has no value, and the word before it is not taken for one.
    EXPECT_EQ(stepArgument({"1", "--step"}), std::nullopt);
    EXPECT_EQ(showArgument({"settings", "--show"}), std::nullopt);
}

TEST_F(LaunchTest, TheOverlayDemonstrationsLastTenSeconds) {
    storeFinishedSetup();
    for (const auto& [target, mode] :
         {std::pair("hud", HUDModel::Mode::recording), {"hud-busy", HUDModel::Mode::transcribing}}) {
        launch({"--show", target});
        const auto levels = hud().levels.get();
        scheduler.advance(9999ms);
        EXPECT_EQ(hud().mode.get().kind, mode);
        // The levels move only while a recording is played. The busy overlay has to leave them as
        // they were.
        EXPECT_EQ(hud().levels.get() != levels, mode == HUDModel::Mode::recording);
        // Completes the ten seconds: 9999 ms and 1 ms.
        scheduler.advance(1ms);
        EXPECT_EQ(hud().mode.get().kind, HUDModel::Mode::hidden);
    }
}

TEST_F(LaunchTest, ARealDictationTakesTheOverlayOverFromTheDemonstration) {
    storeFinishedSetup();
    launch({"--show", "hud"});
    // The take starts 200 ms before the demonstration would end, and the 300 ms that follow reach
    // past that point, to 10.1 s. An end still pending would hide the overlay in the middle of the
    // take.
    scheduler.advance(9800ms);
    ASSERT_TRUE(startDictating());
    scheduler.advance(300ms);
    EXPECT_EQ(hud().mode.get().kind, HUDModel::Mode::recording);
    // Levels at rest show that the demonstration no longer moves them either.
    EXPECT_EQ(hud().levels.get(), HUDModel::restingLevels());
}

TEST_F(LaunchTest, ADemonstrationAskedForDuringATakeLeavesItsOverlayAlone) {
    storeFinishedSetup();
    launch();
    ASSERT_TRUE(startDictating());
    scheduler.advance(500ms);
    // Kept from before the requests, as a demonstration that took over would change the levels or
    // the mode.
    const auto levels = hud().levels.get();
    for (const char* target : {"hud", "hud-busy"}) {
        reopen({"--show", target});
        EXPECT_EQ(hud().mode.get().kind, HUDModel::Mode::recording) << target;
        EXPECT_EQ(hud().levels.get(), levels) << target;
    }
    EXPECT_EQ(phase(), Phase::recording);
}

TEST_F(LaunchTest, ATestHostInstallsNothing) {
    const ScopedVariable host("XCTestConfigurationFilePath", "");
    launch({"--show", "settings"});
    // Reopening, like the termination at the end, has to cope with a launch that made neither a
    // coordinator nor a status item.
    reopen();
    EXPECT_EQ(app->coordinator(), nullptr);
    EXPECT_EQ(app->statusItem(), nullptr);
    EXPECT_THAT(shownWindows(), IsEmpty());
    app->applicationWillTerminate();
}

TEST_F(LaunchTest, TerminationDropsATakeAndUnmutesTheSpeaker) {
    storeFinishedSetup();
    launch();
    ASSERT_TRUE(startDictating());
    scheduler.advance(400ms);
    // Asserted first, since the check after the termination would mean nothing had the speaker
    // never been muted.
    ASSERT_TRUE(audio.muted[FakeAudioSystem::speaker]);
    app->applicationWillTerminate();
    EXPECT_FALSE(audio.muted[FakeAudioSystem::speaker]);
    EXPECT_THAT(audio.openDevices(), IsEmpty());
}

TEST_F(LaunchTest, FromTheInstallationDiskItAsksBeforeAnythingExists) {
    AlertResponder alerts("退出");
    for (const char* path : {"/Volumes/Quillo/Quillo.app", "/private/var/AppTranslocation/1/Quillo.app"}) {
        bundle.path = path;
        launch();
        // Clears the flag as it reads it, so that the second path has to cause its own
        // termination.
        EXPECT_TRUE(std::exchange(desktop.terminated, false));
        EXPECT_EQ(app->coordinator(), nullptr);
    }
    alerts.answer = "仍然继续";
    launch();
    EXPECT_FALSE(desktop.terminated);
    EXPECT_EQ(wizardStep(), Step::mic);

    // The folder's name appears here too, but not at the start of the path, so no question is
    // asked. The count stays at three: one for each path above and one for the launch that went
    // on.
    bundle.path = "/home/Volumes/quillo";
    launch();
    ASSERT_EQ(alerts.seen.size(), 3U);
    EXPECT_EQ(alerts.seen[0].message, "请先把「Quillo官网版」拖到「应用程序」文件夹");
    EXPECT_THAT(alerts.seen[0].buttons, ElementsAre("退出", "仍然继续"));
}

TEST_F(LaunchTest, TheOtherEditionIsGivenTwoSecondsToQuitAndStartUpGoesOnEitherWay) {
    const RunningApplication edition{900, "com.tarnwick.quillo", "Quillo"};
    // Has the same name but Quillo's own identifier, and so must not be asked to quit.
    workspace.applications.push_back({901, bundle.identifier, "Quillo"});
    workspace.applications.push_back(edition);
    const AlertResponder alerts;

    launch();
    EXPECT_THAT(workspace.askedToQuit, ElementsAre(edition.pid));
    // The edition ignores the request, so start-up waits the full 2000 ms and then goes on
    // regardless.
    scheduler.advance(1999ms);
    EXPECT_EQ(app->coordinator(), nullptr);
    scheduler.advance(1ms);
    EXPECT_NE(app->coordinator(), nullptr);

    // The edition is still running, so this launch waits anew. It quits at once this time, and 50
    // ms are enough for start-up to go on.
    launch();
    workspace.quit(edition);
    scheduler.advance(50ms);
    EXPECT_NE(app->coordinator(), nullptr);

    // Leaves time for a late alert. There has to be exactly one for each launch, the failure first
    // and the success second.
    scheduler.advance(5s);
    ASSERT_EQ(alerts.seen.size(), 2U);
    EXPECT_EQ(alerts.seen[0].message, "无法自动关闭 App Store 版Quillo");
    EXPECT_EQ(alerts.seen[1].message, "已关闭 App Store 版Quillo");
}

TEST_F(LaunchTest, AQuitRequestDuringALaunchAlertEndsItWithoutStartingUp) {
    struct Case {
        const char* alert;
        QString path;
        std::optional<QString> desktopNotice;
        bool isEditionRunning;
    };
    const QString installed = bundle.path;
    const RunningApplication edition{900, "com.tarnwick.quillo", "Quillo"};
    const std::vector<Case> cases{{"install location", "/Volumes/Quillo/Quillo.app", std::nullopt, false},
                                  {"unsupported desktop", installed, "需要 X11", false},
                                  {"other edition", installed, std::nullopt, true}};
    // Gives no answer, so each alert stays open until the request to quit ends it.
    AlertResponder alerts;
    alerts.answers = false;
    // As a signal or a logout does: every event loop is told to end.
    alerts.whileOpen = [](QDialog&) { QCoreApplication::exit(0); };
    for (const auto& [alert, path, desktopNotice, isEditionRunning] : cases) {
        bundle.path = path;
        permissions.desktopNotice = desktopNotice;
        // The fakes carry over between the cases, so the edition of an earlier one is taken out
        // first.
        std::erase(workspace.applications, edition);
        if (isEditionRunning)
            workspace.applications.push_back(edition);

        // The launch runs in the program's own event loop, which the request ends too.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [this] {
                launch();
                // The alert about the other edition comes only once its two seconds are over. In
                // the other cases this shows that nothing starts up later.
                scheduler.advance(2s);
                // Ends the outer loop even if no alert appeared, so that such a case fails below
                // instead of hanging.
                QCoreApplication::exit(0);
            },
            Qt::QueuedConnection);
        EXPECT_EQ(QCoreApplication::exec(), 0) << alert;
        // Counts this case's alerts and empties the list for the next one.
        EXPECT_EQ(std::exchange(alerts.seen, {}).size(), 1U) << alert;
        // The event loops were told to end from outside, so the launch itself must not ask for a
        // termination as well.
        EXPECT_FALSE(desktop.terminated) << alert;
        EXPECT_EQ(app->coordinator(), nullptr) << alert;
        EXPECT_EQ(app->statusItem(), nullptr) << alert;
        EXPECT_THAT(shownWindows(), IsEmpty()) << alert;
    }
}

TEST_F(LaunchTest, AnUnsupportedDesktopIsMentionedOnce) {
    permissions.desktopNotice = "需要 X11";
    // Missing permissions give the launch more to tell the user, and the reopening and the ten
    // seconds give it more occasions. The notice still has to appear just once.
    permissions.accessibility = permissions.inputMonitoring = false;
    const AlertResponder alerts;
    launch();
    reopen();
    scheduler.advance(10s);
    ASSERT_EQ(alerts.seen.size(), 1U);
    EXPECT_EQ(alerts.seen[0].informativeText, "需要 X11");
    // The notice only informs: start-up goes on after it.
    EXPECT_NE(app->statusItem(), nullptr);
}

} // namespace
} // namespace quillo::test
