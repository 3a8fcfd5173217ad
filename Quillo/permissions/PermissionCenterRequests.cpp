/*
 * Asks for the three permissions, opens their settings panes and follows the system's prompt. A
 * request for accessibility or input monitoring sets promptPending_ and the prompt's flag, then
 * starts a chain of checks that ends when access is granted, the prompt is found or the attempts
 * run out. Until promptPending_ falls, refresh() leaves the prompt flags alone.
 */
#include "permissions/PermissionCenter.h"
#include "platform/Desktop.h"
#include "platform/Permissions.h"
#include "platform/Workspace.h"

#include <algorithm>

namespace quillo {
namespace {

constexpr auto inputMonitoringRequestGap = 2s;
constexpr auto promptCheckInterval = 300ms;
// At 300 ms apart, 34 checks give the prompt about 10.2 s to appear.
constexpr int promptCheckLimit = 34;

} // namespace

void PermissionCenter::requestMicrophone() {
    if (microphoneRestricted.get())
        return;
    if (microphoneDenied.get()) {
        platform_.desktop.openSettings(SettingsPane::microphonePrivacy);
        return;
    }
    // Read before the request, because the answer changes the status. When access was settled
    // already, the answer only refreshes and does not pull Quillo forward.
    const bool willPrompt = platform_.permissions.microphone() == MicrophoneAccess::notDetermined;
    const auto onAnswer = lifetime_.guard([this, willPrompt] {
        refresh();
        if (willPrompt)
            bringAppToFront();
    });
    // The answer is posted through the scheduler, so the centre is not touched from whichever
    // thread the system calls back on.
    platform_.permissions.requestMicrophone(
        [&scheduler = platform_.scheduler, onAnswer] { scheduler.post(onAnswer); });
}

void PermissionCenter::requestAccessibility() {
    const bool isTrusted = platform_.permissions.isTrustedForAccessibility();
    // promptPending_ is shared by both kinds, so a pending input monitoring prompt also holds this
    // request back.
    if (!isTrusted && (promptPending_ || systemPromptShown.get()))
        return;
    // accessibilityPromptRequested_ is not reset, so later requests lead to the pane.
    if (isTrusted || accessibilityPromptRequested_) {
        openAccessibilitySettings();
        return;
    }
    lastPromptKind_ = PromptKind::accessibility;
    accessibilityPromptRequested_ = true;
    promptPending_ = true;
    accessibilityAsked.setIfChanged(true);
    systemPromptShown.setIfChanged(true);
    platform_.permissions.requestPostEventAccess();
    watchSystemPrompt(PromptKind::accessibility, 0);
}

void PermissionCenter::requestInputMonitoring() {
    const TimePoint now = platform_.scheduler.now();
    // A dropped call does not move the time: after a request at 0 s, one at 1.5 s is ignored and
    // one at 2.1 s goes through.
    if (lastInputMonitoringRequest_ && now - *lastInputMonitoringRequest_ < inputMonitoringRequestGap)
        return;
    lastInputMonitoringRequest_ = now;
    if (platform_.permissions.canListenToEvents()) {
        openInputMonitoringSettings();
        return;
    }
    lastPromptKind_ = PromptKind::inputMonitoring;
    promptPending_ = true;
    inputMonitoringAsked.setIfChanged(true);
    inputMonitoringPromptShown.setIfChanged(true);

    if (!requestQueue_)
        requestQueue_ = platform_.scheduler.makeQueue("com.tarnwick.quillo.permissions");
    // The request runs on its own queue so that the main thread need not wait for it. The refresh
    // is posted back because published values belong to the main thread, and the watch below
    // starts without waiting for either.
    requestQueue_->async([this] {
        platform_.permissions.requestListenEventAccess();
        platform_.scheduler.post(lifetime_.guard([this] { refresh(); }));
    });
    watchSystemPrompt(PromptKind::inputMonitoring, 0);
}

void PermissionCenter::openAccessibilitySettings() {
    lastPromptKind_ = PromptKind::accessibility;
    // Opening the pane ends the wait for a prompt, so the next refresh may clear stale flags
    // again.
    promptPending_ = false;
    accessibilityAsked.setIfChanged(true);
    systemPromptShown.setIfChanged(false);
    if (platform_.desktop.openSettings(SettingsPane::accessibilityPrivacy))
        hasOpenedEventAccessSettings.setIfChanged(true);
}

void PermissionCenter::openInputMonitoringSettings() {
    lastPromptKind_ = PromptKind::inputMonitoring;
    promptPending_ = false;
    inputMonitoringAsked.setIfChanged(true);
    inputMonitoringPromptShown.setIfChanged(false);
    platform_.desktop.openSettings(SettingsPane::inputMonitoringPrivacy);
}

void PermissionCenter::noteSettingsOpenedFromPrompt() {
    // After an input monitoring request the settings came from that prompt, which says nothing
    // about the accessibility pane.
    if (lastPromptKind_ != PromptKind::inputMonitoring && accessibilityAsked.get())
        hasOpenedEventAccessSettings.setIfChanged(true);
}

void PermissionCenter::watchSystemPrompt(PromptKind kind, int attempt) {
    auto check = lifetime_.guard([this, kind, attempt] { checkSystemPrompt(kind, attempt); });
    platform_.scheduler.after(promptCheckInterval, std::move(check)).detach();
}

void PermissionCenter::checkSystemPrompt(PromptKind kind, int attempt) {
    const bool isAccessibility = kind == PromptKind::accessibility;
    if (isAccessibility ? platform_.permissions.isTrustedForAccessibility()
                        : platform_.permissions.canListenToEvents()) {
        promptPending_ = false;
        refresh();
    } else if (const auto prompt = visibleSystemPrompt()) {
        // The prompt's flag stays up here; a later refresh clears it once access is granted or the
        // window has gone.
        platform_.workspace.activate(*prompt);
        promptPending_ = false;
    } else if (attempt + 1 == promptCheckLimit) {
        // Attempts count from 0, so attempt 33 is the last one.
        promptPending_ = false;
        (isAccessibility ? systemPromptShown : inputMonitoringPromptShown).setIfChanged(false);
    } else {
        watchSystemPrompt(kind, attempt + 1);
    }
}

std::optional<ProcessID> PermissionCenter::visibleSystemPrompt() const {
    const auto applications = platform_.workspace.runningApplications();
    const auto prompt =
        std::ranges::find(applications, QString(systemPromptIdentifier), &RunningApplication::identifier);
    // The prompt's program may be running without a window, so being in the list is not enough.
    return prompt != applications.end() && windowOnScreen(prompt->pid) ? std::optional(prompt->pid)
                                                                       : std::nullopt;
}

bool PermissionCenter::isSystemPromptOnScreen() const {
    return visibleSystemPrompt().has_value();
}

bool PermissionCenter::windowOnScreen(ProcessID pid) const {
    return std::ranges::count(platform_.workspace.windowOwners(), pid) > 0;
}

} // namespace quillo
