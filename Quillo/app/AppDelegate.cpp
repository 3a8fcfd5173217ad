/*
 * Takes the application from launch to its first window. Guards run first, then the services are
 * built, the grants read, the hotkey armed, the subscriptions made and one surface shown.
 * startUp() may run later than the launch itself, as the callback of closing App Store editions,
 * so the services stay null until then. Its order matters, because later steps dereference what
 * earlier ones create. A second launch is answered by much the same choice as the first, an
 * argument going before the wizard.
 */
#include "app/AppDelegate.h"

#include "app/LaunchGuards.h"
#include "app/Updater.h"
#include "app/cues/MenuBarCues.h"
#include "app/status/StatusItem.h"
#include "app/windows/AppWindow.h"
#include "app/windows/HUDDemonstration.h"
#include "app/windows/MainMenu.h"
#include "dictation/DictationCoordinator.h"
#include "hud/components/Look.h"
#include "platform/Desktop.h"
#include "platform/Keyboard.h"

namespace quillo {

AppDelegate::AppDelegate(const Platform& platform, QStringList arguments)
    : platform_(platform), arguments_(std::move(arguments)), settings_(platform), permissions_(platform) {
    // Here and not in start-up: from now on the next launch is no fresh install, however this one ends.
    if (settings_.isFreshInstall && !platform.keyboard.usuallyReportsFn())
        settings_.hotkey.set(HotkeyChoice::rightControl);
}

AppDelegate::~AppDelegate() = default;

bool AppDelegate::isRunningUnitTests() {
    return qEnvironmentVariableIsSet("XCTestConfigurationFilePath");
}

void AppDelegate::applicationDidFinishLaunching() {
    if (isRunningUnitTests())
        return;
    cancellables_.push_back(installLook(platform_.desktop.appearance));

    // If either check returns false, start-up ends here with no services built. The second check
    // is not made once the first has failed.
    if (!confirmInstallLocation(platform_) || !warnOfUnsupportedDesktop(platform_))
        return;
    if (const auto editions = runningAppStoreEditions(platform_.workspace); !editions.empty())
        launchGuard_ = closeAppStoreEditions(platform_, editions, [this] { startUp(); });
    else
        startUp();
}

void AppDelegate::applicationWillTerminate() {
    // Null when the launch stopped at a guard, which leaves nothing to shut down.
    if (coordinator_)
        coordinator_->shutdown();
}

void AppDelegate::startUp() {
    updater_ = std::make_unique<Updater>(platform_);
    coordinator_ = std::make_unique<DictationCoordinator>(platform_, settings_);
    hudDemonstration_ = std::make_unique<HUDDemonstration>(platform_.scheduler, *coordinator_);
    installMainMenu();
    installStatusItem();
    installCues();

    // No handler of this class is subscribed yet, so changes found by this refresh are picked up
    // by forgetWithdrawnPermissions() and by the first delivery in subscribeToPermissions().
    permissions_.refresh();
    forgetWithdrawnPermissions();
    armHotkey();
    subscribe();
    // A launch with a recognised --show value leaves the login item as it is.
    if (!showArgument(arguments_))
        alignLoginItem();
    showFirstSurface();
}

void AppDelegate::installMainMenu() {
    mainMenu_ = std::make_unique<MainMenu>(platform_, [this] { openSettings(); });
}

void AppDelegate::forgetWithdrawnPermissions() {
    // Seeds the flag that onPermissionsChanged() compares with, so that only a later loss counts
    // there as a withdrawal.
    lastAccessibilityGranted_ = permissions_.hotkeyAccessGranted.get();
    if (!permissions_.microphoneGranted.get())
        settings_.microphoneVerified.setIfChanged(false);
    // Without access the hotkey must be chosen again; finishOnboarding() sends the user back while
    // this is false.
    if (!lastAccessibilityGranted_)
        settings_.hotkeyChosen.setIfChanged(false);
}

void AppDelegate::armHotkey() {
    // The hold comes before the monitor update, so that with setup incomplete the update already
    // finds it in place.
    if (nextOnboardingStep())
        coordinator_->setHotkeyHeld(true);
    coordinator_->updateHotkeyMonitor();
    coordinator_->applyRecorderSettings();
}

void AppDelegate::subscribe() {
    cancellables_.push_back(coordinator_->phase().onSet([this](const auto&) { updateStatusIcon(); }));
    cancellables_.push_back(platform_.desktop.reopened.connect(
        [this](const QStringList& arguments) { applicationShouldHandleReopen(arguments); }));
    subscribeToApplications();
    subscribeToPermissions();
}

void AppDelegate::alignLoginItem() {
    // On a fresh install, any item there is was left by an earlier one.
    if (settings_.isFreshInstall)
        settings_.unregisterLoginItem();
    else if (settings_.loginItemConsent.get())
        settings_.registerLoginItem();
}

void AppDelegate::showFirstSurface() {
    // The argument wins even over unfinished setup. With no window to open, polling starts here;
    // windowWillClose() starts it once neither the settings window nor the wizard is left.
    if (const auto target = showArgument(arguments_))
        show(*target, arguments_);
    else if (const auto step = nextOnboardingStep())
        showOnboarding(step);
    else
        permissions_.startPolling();
}

// The first case that fits decides. For example, a second launch without arguments, with setup
// complete and the settings window visible, raises that window; with no window visible it points
// out the menu bar icon.
void AppDelegate::applicationShouldHandleReopen(const QStringList& arguments) {
    if (const auto target = showArgument(arguments))
        show(*target, arguments);
    else if (const auto step = nextOnboardingStep())
        showOnboarding(step);
    else if (const auto shown = permissions_.windowOrder().shownWindows(); !shown.isEmpty())
        permissions_.bringAppToFront(shown.first()); // The desktop does not do it for a second launch.
    else
        showMenuBarHint();
}

// Tasks capture this and may come due after the object is gone, hence the guard. lifetime_ is the
// last member and so is destroyed before the members a task would touch.
void AppDelegate::post(Task task) {
    platform_.scheduler.post(lifetime_.guard(std::move(task)));
}

} // namespace quillo
