#pragma once

#include "base/Lifetime.h"
#include "base/Published.h"
#include "base/Scheduler.h"
#include "permissions/WindowOrder.h"
#include "platform/Platform.h"
#include "platform/ProcessID.h"
#include "speech/store/FnConflict.h"

namespace quillo {

/// The program that shows the system's permission prompt.
inline constexpr const char* systemPromptIdentifier = "com.apple.accessibility.universalAccessAuthWarn";

/// The one place where Quillo learns of and asks for the microphone, accessibility and input monitoring.
/// Only the centre assigns its published values, and only when they change. Main thread only.
class PermissionCenter {
public:
    /// Refreshes once. Polling is off.
    explicit PermissionCenter(const Platform& platform);

    /// All three are false until the user has been asked.
    Published<bool> microphoneGranted;
    Published<bool> microphoneDenied;
    Published<bool> microphoneRestricted;

    Published<bool> accessibilityGranted;
    Published<bool> inputMonitoringGranted;
    Published<bool> hotkeyAccessGranted; ///< Either of the two above: the hotkey can work.

    /// The request or its settings pane has been used in this process.
    Published<bool> accessibilityAsked;
    Published<bool> inputMonitoringAsked;

    /// The system's prompt is taken to be on screen.
    Published<bool> systemPromptShown; ///< For accessibility.
    Published<bool> inputMonitoringPromptShown;

    /// The accessibility pane has been opened, by the centre or from the system's prompt.
    Published<bool> hasOpenedEventAccessSettings;

    Published<std::optional<SystemFnUsage>> systemFnUsage; ///< None when it cannot be told.

    /// Any of the values above has changed.
    Signal<> changed;

    /// Reads every permission and the Fn usage anew, and clears prompt flags that are stale.
    void refresh();

    /// Polls in the background: often while a permission is missing, seldom once all is granted.
    void startPolling();

    /// Refreshes now and then every second, until `startPolling`. For windows that show permissions.
    void pollFast();

    // Requests, in PermissionCenterRequests.cpp.

    /// Opens the settings pane instead once the user has said no.
    void requestMicrophone();

    /// Prompts once in a process, and opens the settings pane after that.
    void requestAccessibility();

    /// Opens the settings pane instead when access is granted already.
    void requestInputMonitoring();

    void openAccessibilitySettings();
    void openInputMonitoringSettings();

    /// The system's settings have come to the front out of its permission prompt.
    void noteSettingsOpenedFromPrompt();

    bool isSystemPromptOnScreen() const;
    bool windowOnScreen(ProcessID pid) const;

    // Quillo itself, in PermissionCenterApplication.cpp.

    /// Brings Quillo and the window, or else its frontmost one, forward after a short delay. Tries a few
    /// times, and gives up when the user turns to another application.
    void bringAppToFront(QWidget* window = nullptr);

    /// Starts a new Quillo and quits this one, or says in an alert why it could not.
    void relaunchApp();

    const WindowOrder& windowOrder() const { return windowOrder_; }

private:
    enum class PromptKind { inputMonitoring, accessibility };

    template <typename T>
    Published<T> published();

    bool hasEssentials() const;
    void clearStalePromptFlags();

    std::optional<ProcessID> visibleSystemPrompt() const;
    void watchSystemPrompt(PromptKind kind, int attempt);
    void checkSystemPrompt(PromptKind kind, int attempt);

    struct FrontAttempt;
    void scheduleFrontAttempt(const FrontAttempt& attempt);
    void makeFrontAttempt(FrontAttempt attempt);

    const Platform platform_;
    WindowOrder windowOrder_;
    Cancellable timer_;

    std::optional<TimePoint> lastInputMonitoringRequest_;
    std::optional<PromptKind> lastPromptKind_;
    bool promptPending_ = false; ///< A request has been made and its prompt is still being watched for.
    bool accessibilityPromptRequested_ = false;

    Lifetime lifetime_;
    std::unique_ptr<SerialQueue> requestQueue_; ///< Made on first use.
};

} // namespace quillo
