#pragma once

#include "app/LaunchArguments.h"
#include "onboarding/OnboardingStep.h"
#include "permissions/PermissionCenter.h"
#include "speech/store/AppSettings.h"

#include <map>

namespace quillo {

class AppWindow;
class DictationCoordinator;
class HUDDemonstration;
class MainMenu;
class MenuBarCues;
class StatusItem;
class Updater;
struct MenuEntry;
struct MicrophoneMenuState;
struct RunningApplication;
struct StatusMenuState;

enum class WindowKey { settings, onboarding, hotwords };

/// The hub of the application: owns its services, runs start-up, opens the windows and keeps permissions, the
/// wizard and dictation in step. Each duty has a source file of its own. Main thread only.
class AppDelegate {
public:
    /// `arguments` is the whole command line.
    AppDelegate(const Platform& platform, QStringList arguments);
    ~AppDelegate();

    /// Once, from inside the running event loop.
    void applicationDidFinishLaunching();

    /// Once, after the event loop has ended. A dictation in progress is dropped.
    void applicationWillTerminate();

    /// The process only hosts tests, so start-up installs nothing.
    static bool isRunningUnitTests();

    /// The first step still to do; none when setup is complete.
    std::optional<OnboardingStep> nextOnboardingStep() const;
    bool isSetupIncomplete() const;

    AppSettings& settings() { return settings_; }
    PermissionCenter& permissions() { return permissions_; }

    /// Both are null until start-up has passed its guards.
    DictationCoordinator* coordinator() { return coordinator_.get(); }
    StatusItem* statusItem() { return statusItem_.get(); }

    /// Null unless it is open.
    AppWindow* window(WindowKey key) const;

private:
    enum class Reveal { atOnce, afterLayout };

    // AppDelegate.cpp
    void startUp();
    void installMainMenu();
    void forgetWithdrawnPermissions();
    void armHotkey();
    void subscribe();
    void alignLoginItem();
    void showFirstSurface();
    void applicationShouldHandleReopen(const QStringList& arguments);
    void post(Task task);

    // AppDelegateOnboarding.cpp
    void showOnboarding(std::optional<OnboardingStep> step);
    void applyOnboardingStep(OnboardingStep step);
    void reapplyOnboardingStep();
    void onboardingStepChanged(OnboardingStep step);
    void finishOnboarding(OnboardingLoginChoice choice);
    void applyLoginChoice(OnboardingLoginChoice choice);
    void loginItemFailed(const AppSettings::LoginItemReport& report);
    void onboardingClosed();
    bool windowShouldClose();
    void askWhetherToQuit();

    // AppDelegatePermissions.cpp
    void subscribeToPermissions();
    void onMicrophoneGrantChanged();
    void onPermissionsChanged(bool hasMicrophone, bool hasHotkeyAccess);
    void onHotkeyAccessGranted();
    void onAccessibilityGranted();
    void bringSetupWindowToFront();

    // AppDelegateSystemSettings.cpp
    void subscribeToApplications();
    void onAppDidBecomeActive();
    void onAppActivated(const RunningApplication& application);
    void onAppTerminated(const RunningApplication& application);
    void returnFromSystemSettings();

    // AppDelegateWindows.cpp
    void show(ShowTarget target, const QStringList& arguments);
    void showSettings();
    void openHotwords();
    void presentWindow(WindowKey key, const QString& title,
                       const std::function<std::unique_ptr<QWidget>()>& makeView, Reveal reveal);
    void revealWindow(WindowKey key);
    void bringWindowToFront(WindowKey key);
    void closeOnboardingWindow(WindowKey key);
    void windowWillClose(WindowKey key);
    void updateActivationPolicy();
    void activateFirstVisibleWindow();
    void updateDictationSuppression();

    // AppDelegateStatusItem.cpp
    void installStatusItem();
    void updateStatusIcon();
    StatusMenuState statusMenuState() const;
    MicrophoneMenuState microphoneMenuState(bool includeVirtual) const;
    void perform(const MenuEntry& entry);
    /// Opens the feedback page in the browser with that fragment, or without one that would not make an
    /// address.
    void openInBrowser(const QString& fragment);
    void openSettings();
    void selectMicrophone(const MenuEntry& entry);

    // AppDelegateCues.cpp
    void installCues();
    void showMenuBarHint();
    void flyWindowToMenuBar(WindowKey key, Task completion);
    void showSetupCompleteToast();
    void showNoticeUnlessBusy(const QString& text, Duration duration);

    const Platform platform_;
    const QStringList arguments_;

    AppSettings settings_;
    PermissionCenter permissions_;
    OnboardingNavigator onboardingNavigator_;
    std::unique_ptr<Updater> updater_;
    std::unique_ptr<DictationCoordinator> coordinator_;
    std::unique_ptr<MainMenu> mainMenu_;
    std::unique_ptr<StatusItem> statusItem_;
    std::unique_ptr<MenuBarCues> cues_;
    std::unique_ptr<HUDDemonstration> hudDemonstration_;

    std::map<WindowKey, std::unique_ptr<AppWindow>> windows_;
    std::vector<std::unique_ptr<AppWindow>> closedWindows_; ///< Kept until the turn they closed in is over.
    Cancellable revealFallback_;

    std::optional<OnboardingStep> onboardingStep_; ///< What the wizard shows; none while it is closed.
    bool closingOnboardingProgrammatically_ = false;
    bool isAskingWhetherToQuit_ = false;
    bool lastAccessibilityGranted_ = false; ///< Hotkey access of either kind, at the last look.

    QString frontApp_; ///< The identifier of the application that was activated last.
    bool systemSettingsFromUs_ = false;
    std::optional<TimePoint> systemSettingsLeftAt_;

    Cancellable launchGuard_;
    std::vector<Cancellable> cancellables_;
    Lifetime lifetime_;
};

} // namespace quillo
