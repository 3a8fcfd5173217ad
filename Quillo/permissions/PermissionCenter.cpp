/*
 * Reads the system's permissions into published values and sets how often they are read again.
 * Each poll tick goes through refresh(), which assigns only what differs, and the published values
 * report their changes through `changed`. Both polling modes keep their timer in timer_, so
 * starting one replaces the other.
 */
#include "permissions/PermissionCenter.h"

#include "dictation/hotkey/FnConflictDetector.h"
#include "platform/Permissions.h"

namespace quillo {
namespace {

constexpr auto fastPollInterval = 1s;
constexpr auto slowPollInterval = 3s;
constexpr auto idlePollInterval = 60s;

} // namespace

template <typename T>
Published<T> PermissionCenter::published() {
    // All values share this callback, so a single refresh may send `changed` more than once.
    return Published<T>(T(), [this](const T&) { changed.send(); });
}

PermissionCenter::PermissionCenter(const Platform& platform)
    : microphoneGranted(published<bool>()),
      microphoneDenied(published<bool>()),
      microphoneRestricted(published<bool>()),
      accessibilityGranted(published<bool>()),
      inputMonitoringGranted(published<bool>()),
      hotkeyAccessGranted(published<bool>()),
      accessibilityAsked(published<bool>()),
      inputMonitoringAsked(published<bool>()),
      systemPromptShown(published<bool>()),
      inputMonitoringPromptShown(published<bool>()),
      hasOpenedEventAccessSettings(published<bool>()),
      systemFnUsage(published<std::optional<SystemFnUsage>>()),
      platform_(platform) {
    refresh();
}

void PermissionCenter::refresh() {
    const MicrophoneAccess microphone = platform_.permissions.microphone();
    microphoneGranted.setIfChanged(microphone == MicrophoneAccess::authorized);
    microphoneDenied.setIfChanged(microphone == MicrophoneAccess::denied);
    microphoneRestricted.setIfChanged(microphone == MicrophoneAccess::restricted);

    const bool isTrusted = platform_.permissions.isTrustedForAccessibility();
    const bool canListen = platform_.permissions.canListenToEvents();
    accessibilityGranted.setIfChanged(isTrusted);
    inputMonitoringGranted.setIfChanged(canListen);
    hotkeyAccessGranted.setIfChanged(isTrusted || canListen);

    systemFnUsage.setIfChanged(FnConflictDetector::systemFnUsage(platform_.keyboard));

    // A request raises its flag before the prompt has a window. A refresh in that gap would find
    // no prompt on screen and drop the flag too early.
    if (!promptPending_)
        clearStalePromptFlags();
}

void PermissionCenter::clearStalePromptFlags() {
    if (systemPromptShown.get() && (accessibilityGranted.get() || !isSystemPromptOnScreen()))
        systemPromptShown.set(false);
    if (inputMonitoringPromptShown.get() && (inputMonitoringGranted.get() || !isSystemPromptOnScreen()))
        inputMonitoringPromptShown.set(false);
}

void PermissionCenter::startPolling() {
    // Compared with the state that chose the rate: another refresh may have seen the change before a tick.
    const bool isIdle = hasEssentials();
    // With the microphone granted but no hotkey access this ticks every 3 s; the first tick that
    // finds both granted starts the 60 s timer instead. Losing one leads back the same way.
    timer_ = platform_.scheduler.every(isIdle ? idlePollInterval : slowPollInterval, [this, isIdle] {
        refresh();
        if (hasEssentials() != isIdle)
            startPolling();
    });
}

void PermissionCenter::pollFast() {
    refresh();
    // This tick never changes the rate, even once everything is granted.
    timer_ = platform_.scheduler.every(fastPollInterval, [this] { refresh(); });
}

bool PermissionCenter::hasEssentials() const {
    return microphoneGranted.get() && hotkeyAccessGranted.get();
}

} // namespace quillo
