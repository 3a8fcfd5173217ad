/*
 * Exercises the permission logic on a fake platform: reading the system's answers, polling for
 * changes, asking for each permission without repeating the question, and bringing the application
 * to the front. The fakes hold what the system would say, and the centre picks it up when
 * refresh(), a poll or a scheduled check runs, so tests change a fake first and then let one of
 * these happen. Timers are counted to see that finished or destroyed work leaves none behind.
 */
#include "permissions/PermissionCenter.h"
#include "fakes/FakePlatform.h"
#include "support/AlertResponder.h"
#include "support/Testing.h"
#include "support/WaitUntil.h"

#include <QApplication>
#include <QWidget>

namespace quillo::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const RunningApplication prompt{77, systemPromptIdentifier, "Prompt"};

/// Starts with nothing granted and nothing asked.
struct PermissionCenterTest : testing::Test, FakePlatform {
    // The centre is a member and so is built before this body sets the fakes; refresh() makes it
    // read the new values.
    PermissionCenterTest() {
        permissions.microphoneAccess = MicrophoneAccess::notDetermined;
        permissions.accessibility = permissions.inputMonitoring = false;
        center.refresh();
    }

    void showPrompt() {
        workspace.applications.push_back(prompt);
        workspace.onScreen = {prompt.pid};
    }

    /// How long the polling takes to notice a change, to the second.
    Duration timeToNotice() {
        const auto before = center.systemFnUsage.get();
        // The Fn setting serves as a probe: it flips between unset and nothing, so each call
        // causes a change for polling to find without touching the permissions that decide the
        // rate.
        keyboard.systemFnAction = before ? std::nullopt : std::optional(Keyboard::FnAction::nothing);
        Duration waited = 0s;
        // The limit ends the loop should polling have stopped; it lies above the slowest rate of
        // 60 s.
        for (; center.systemFnUsage.get() == before && waited < 100s; waited += 1s)
            scheduler.advance(1s);
        return waited;
    }

    PermissionCenter center{platform};
};

TEST_F(PermissionCenterTest, PublishesWhatTheSystemSaysAndOnlyWhenItChanges) {
    int changes = 0;
    const auto subscription = center.changed.connect([&] { ++changes; });
    center.refresh();
    EXPECT_EQ(changes, 0);

    for (const auto access :
         {MicrophoneAccess::denied, MicrophoneAccess::restricted, MicrophoneAccess::authorized}) {
        permissions.microphoneAccess = access;
        center.refresh();
        EXPECT_EQ(center.microphoneDenied.get(), access == MicrophoneAccess::denied);
        EXPECT_EQ(center.microphoneRestricted.get(), access == MicrophoneAccess::restricted);
        EXPECT_EQ(center.microphoneGranted.get(), access == MicrophoneAccess::authorized);
    }
    // Denied sets one flag, and the two later states each clear one and set one: 1 + 2 + 2 = 5.
    EXPECT_EQ(changes, 5);

    for (const auto& [trusted, listens] : {std::pair(true, false), {false, true}, {false, false}}) {
        permissions.accessibility = trusted;
        permissions.inputMonitoring = listens;
        center.refresh();
        EXPECT_EQ(center.accessibilityGranted.get(), trusted);
        EXPECT_EQ(center.inputMonitoringGranted.get(), listens);
        EXPECT_EQ(center.hotkeyAccessGranted.get(), trusted || listens);
    }
}

TEST_F(PermissionCenterTest, ThePollingRateFollowsTheStateUnlessItIsFast) {
    EXPECT_EQ(scheduler.timerCount(), 0U);
    center.startPolling();
    EXPECT_EQ(timeToNotice(), 3s);

    // With the microphone and one hotkey permission granted, the rate falls to once a minute. The
    // refresh does not move the tick under way, though, so the next one still comes after 3 s.
    permissions.microphoneAccess = MicrophoneAccess::authorized;
    permissions.accessibility = true;
    center.refresh(); // As when the menu opens between two ticks.
    EXPECT_EQ(timeToNotice(), 3s);
    EXPECT_EQ(timeToNotice(), 60s);

    permissions.accessibility = false;
    EXPECT_EQ(timeToNotice(), 60s);
    EXPECT_EQ(timeToNotice(), 3s);

    center.pollFast();
    permissions.accessibility = true;
    EXPECT_EQ(timeToNotice(), 1s);
    // Everything needed is granted by now, and the fast rate still holds until startPolling() ends
    // it.
    EXPECT_EQ(timeToNotice(), 1s);
    center.startPolling();
    EXPECT_EQ(timeToNotice(), 60s);
}

TEST_F(PermissionCenterTest, TheMicrophoneIsAskedForOnceAndThenOnlyThroughItsPane) {
    QWidget window;
    window.setWindowFlag(Qt::WindowDoesNotAcceptFocus);
    windowSystem.grantsActivation = false;
    window.show();

    center.requestMicrophone();
    permissions.answerMicrophone(MicrophoneAccess::denied);
    scheduler.advance(150ms);
    EXPECT_TRUE(center.microphoneDenied.get());
    EXPECT_EQ(windowSystem.activations, 1);

    // Once denied, a request opens the pane in System Settings; once restricted, it neither asks
    // nor opens anything.
    center.requestMicrophone();
    permissions.microphoneAccess = MicrophoneAccess::restricted;
    center.refresh();
    center.requestMicrophone();
    EXPECT_EQ(permissions.microphoneRequests, 1);
    EXPECT_THAT(desktop.openedPanes, ElementsAre(SettingsPane::microphonePrivacy));
}

TEST_F(PermissionCenterTest, AnswersAndDelayedWorkOutliveTheCentreHarmlessly) {
    auto shortLived = std::make_unique<PermissionCenter>(platform);
    shortLived->requestMicrophone();
    shortLived->requestInputMonitoring();
    shortLived->bringAppToFront();
    shortLived->pollFast();
    // Destroyed with a microphone answer, an input monitoring request, attempts to come to the
    // front and a poll outstanding.
    shortLived.reset();
    permissions.answerMicrophone(MicrophoneAccess::authorized);
    scheduler.advance(1s);
    EXPECT_EQ(scheduler.timerCount(), 0U);
}

TEST_F(PermissionCenterTest, TheAccessibilityPromptIsFollowedAndNeverAskedForTwice) {
    center.requestAccessibility();
    scheduler.advance(1s);
    center.refresh();
    // The prompt is expected but not yet on screen; a second request in this time neither asks
    // again nor opens a pane.
    center.requestAccessibility();
    EXPECT_TRUE(center.systemPromptShown.get());

    showPrompt();
    // Longer than the watch lasts without a prompt, yet one that is on screen keeps the flag up.
    // Asking again only brings its application forward.
    scheduler.advance(20s);
    center.refresh();
    center.requestAccessibility();
    EXPECT_THAT(workspace.activated, ElementsAre(prompt.pid));
    EXPECT_TRUE(center.systemPromptShown.get());
    EXPECT_THAT(desktop.openedPanes, IsEmpty());

    workspace.onScreen.clear();
    center.refresh();
    EXPECT_FALSE(center.systemPromptShown.get());
    center.requestAccessibility();
    EXPECT_EQ(permissions.postEventRequests, 1);
    EXPECT_THAT(desktop.openedPanes, ElementsAre(SettingsPane::accessibilityPrivacy));
    EXPECT_TRUE(center.hasOpenedEventAccessSettings.get());
}

TEST_F(PermissionCenterTest, ThePromptWatchEndsWithAGrantOrAfterItsLastCheck) {
    center.requestAccessibility();
    scheduler.advance(10199ms);
    EXPECT_TRUE(center.systemPromptShown.get());
    scheduler.advance(1ms);
    EXPECT_FALSE(center.systemPromptShown.get());

    center.requestInputMonitoring();
    scheduler.runPending();
    EXPECT_TRUE(center.inputMonitoringPromptShown.get());
    // Polling was never started here, so it is the prompt watch that notices the grant.
    permissions.inputMonitoring = true;
    scheduler.advance(300ms);
    EXPECT_TRUE(center.hotkeyAccessGranted.get());
    EXPECT_FALSE(center.inputMonitoringPromptShown.get());
    EXPECT_EQ(scheduler.timerCount(), 0U);
}

TEST_F(PermissionCenterTest, InputMonitoringIsRequestedAtMostEveryTwoSeconds) {
    center.requestInputMonitoring();
    scheduler.advance(1999ms);
    // This call is dropped, not postponed: at 2 s the count is still 1.
    center.requestInputMonitoring();
    scheduler.advance(1ms);
    EXPECT_EQ(permissions.listenEventRequests, 1);
    center.requestInputMonitoring();
    scheduler.advance(2s);
    EXPECT_EQ(permissions.listenEventRequests, 2);

    permissions.inputMonitoring = true;
    center.requestInputMonitoring();
    EXPECT_THAT(desktop.openedPanes, ElementsAre(SettingsPane::inputMonitoringPrivacy));
}

TEST_F(PermissionCenterTest, TheAccessibilityPaneCountsAsOpenedOnlyWhenItWas) {
    center.noteSettingsOpenedFromPrompt();
    desktop.canOpen = false;
    center.openAccessibilitySettings();
    // What the note refers to depends on the request before it: after input monitoring it leaves
    // the accessibility flag down, after openAccessibilitySettings() it raises it.
    center.requestInputMonitoring();
    center.noteSettingsOpenedFromPrompt();
    EXPECT_FALSE(center.hasOpenedEventAccessSettings.get());

    center.openAccessibilitySettings();
    center.noteSettingsOpenedFromPrompt();
    EXPECT_TRUE(center.hasOpenedEventAccessSettings.get());
}

TEST_F(PermissionCenterTest, ComingToTheFrontIsTriedFourTimesUnlessItWorksOrTheUserMovesOn) {
    QWidget wanted;
    QWidget other;
    wanted.show();
    other.show();
    other.activateWindow();
    ASSERT_TRUE(waitUntil([&] { return other.isActiveWindow(); }));
    EXPECT_THAT(center.windowOrder().shownWindows(), ElementsAre(&other, &wanted));

    windowSystem.grantsActivation = false;
    center.bringAppToFront(&wanted);
    // The first attempt comes within 150 ms, the fourth no earlier than 1050 ms.
    scheduler.advance(1049ms);
    EXPECT_EQ(windowSystem.activations, 3);
    scheduler.advance(10s);
    // Reading the count also sets it back to 0, so the next phase counts afresh.
    EXPECT_EQ(std::exchange(windowSystem.activations, 0), 4);

    center.bringAppToFront(&wanted);
    scheduler.advance(150ms);
    // The user has turned to another application, which calls off the attempts still to come.
    workspace.bringToFront({5, "org.example.mail", "Mail"});
    scheduler.advance(10s);
    EXPECT_EQ(std::exchange(windowSystem.activations, 0), 1);

    windowSystem.grantsActivation = true;
    center.bringAppToFront(&wanted);
    scheduler.advance(150ms);
    // Activation of a real window arrives through the event loop, not through the manual
    // scheduler.
    ASSERT_TRUE(waitUntil([&] { return wanted.isActiveWindow(); }));
    scheduler.advance(10s);
    EXPECT_EQ(windowSystem.activations, 1);
    EXPECT_THAT(center.windowOrder().shownWindows(), ElementsAre(&wanted, &other));
}

TEST_F(PermissionCenterTest, ARelaunchQuitsOnlyOnceTheSuccessorHasStarted) {
    AlertResponder alerts;
    desktop.launchError = "no such file";
    center.relaunchApp();
    ASSERT_EQ(alerts.seen.size(), 1U);
    EXPECT_EQ(alerts.seen[0].message, "没能重新打开");
    EXPECT_EQ(alerts.seen[0].informativeText, "请先退出「Quillo官网版」，再手动打开一次。\n（no such file）");
    // With no successor running, quitting now would leave the user without the application.
    EXPECT_FALSE(desktop.terminated);

    desktop.launchError.reset();
    center.relaunchApp();
    EXPECT_EQ(desktop.successors, 1);
    EXPECT_TRUE(desktop.terminated);
}

} // namespace
} // namespace quillo::test
