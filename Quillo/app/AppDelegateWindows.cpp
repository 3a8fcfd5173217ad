/*
 * Opens, raises and closes the windows, and derives from them the activation policy and the
 * suppression of dictation. presentWindow() keeps one window for each key, raising it if it is
 * there and creating it if not. A closing window leaves the map in windowWillClose() before the
 * dependent state is worked out again. Suppression is computed from the map, so it has to be
 * updated after the map has changed.
 */
#include "app/AppDelegate.h"
#include "app/cues/MenuBarCues.h"
#include "app/windows/AppWindow.h"
#include "app/windows/HUDDemonstration.h"
#include "base/Translate.h"
#include "dictation/DictationCoordinator.h"
#include "dictation/hotkey/HotkeyActivity.h"
#include "platform/WindowSystem.h"
#include "settings/HotwordsView.h"
#include "settings/SettingsView.h"

#include <QScopedValueRollback>

namespace quillo {
namespace {

constexpr auto longestWaitForLayout = 1s;

} // namespace

AppWindow* AppDelegate::window(WindowKey key) const {
    const auto entry = windows_.find(key);
    return entry == windows_.end() ? nullptr : entry->second.get();
}

// An explicit target is shown as asked, even the settings while setup is incomplete. The two HUD
// targets open no window here.
void AppDelegate::show(ShowTarget target, const QStringList& arguments) {
    switch (target) {
    case ShowTarget::settings: return showSettings();
    case ShowTarget::onboarding: return showOnboarding(stepArgument(arguments));
    case ShowTarget::hotwords: return openHotwords();
    case ShowTarget::hud: return hudDemonstration_->showRecording();
    case ShowTarget::hudBusy: return hudDemonstration_->showTranscribing();
    }
}

void AppDelegate::showSettings() {
    const auto makeView = [this] {
        return std::make_unique<SettingsView>(platform_, permissions_, settings_, *coordinator_,
                                              HotkeyActivity::shared(),
                                              [this] { revealWindow(WindowKey::settings); });
    };
    presentWindow(WindowKey::settings, tr("Quillo官网版-设置"), makeView, Reveal::afterLayout);
    updateDictationSuppression();
}

void AppDelegate::openHotwords() {
    const auto makeView = [this] {
        return std::make_unique<HotwordsView>(settings_,
                                              [this] { closeOnboardingWindow(WindowKey::hotwords); });
    };
    presentWindow(WindowKey::hotwords, tr("Quillo官网版-热词"), makeView, Reveal::atOnce);
}

void AppDelegate::presentWindow(WindowKey key, const QString& title,
                                const std::function<std::unique_ptr<QWidget>()>& makeView, Reveal reveal) {
    // makeView is called only for a new window, so an open one keeps its view.
    if (window(key)) {
        bringWindowToFront(key);
        return;
    }
    auto created = std::make_unique<AppWindow>(title, makeView());
    created->willClose = [this, key] { windowWillClose(key); };
    // Stored before it is shown, because the calls that reveal it look it up by key.
    windows_.emplace(key, std::move(created));
    if (reveal == Reveal::afterLayout) {
        // The settings view can ask to be revealed earlier. revealWindow() ignores a visible or
        // closed window, so whichever of the two comes second changes nothing.
        revealFallback_ = platform_.scheduler.after(longestWaitForLayout, [this, key] { revealWindow(key); });
        return;
    }
    bringWindowToFront(key);
    // A view may settle on its size only once it is shown.
    post([this, key] {
        // Looked up again, because the window may have closed before this turn.
        if (AppWindow* shown = window(key))
            placeWindow(*shown);
    });
}

void AppDelegate::revealWindow(WindowKey key) {
    if (window(key) && !window(key)->isVisible())
        bringWindowToFront(key);
}

void AppDelegate::bringWindowToFront(WindowKey key) {
    AppWindow* wanted = window(key);
    if (!wanted)
        return;
    // Shown first, since a widget that has never been shown may have no windowHandle() to
    // activate.
    wanted->orderFront();
    platform_.windowSystem.activate(*wanted->windowHandle());
    permissions_.bringAppToFront(wanted);
}

/// Closes any of the windows; the wizard does not ask whether to quit.
void AppDelegate::closeOnboardingWindow(WindowKey key) {
    // The flag makes windowShouldClose() agree instead of asking. It is raised for the wizard
    // alone and restored after close() has returned.
    const QScopedValueRollback closing(closingOnboardingProgrammatically_, key == WindowKey::onboarding);
    if (AppWindow* open = window(key))
        open->close();
}

void AppDelegate::windowWillClose(WindowKey key) {
    auto entry = windows_.extract(key);
    entry.mapped()->willClose = nullptr;
    // The window is still inside its own close call, so destroying it here would pull it from
    // under its caller. It is set aside until a later turn.
    closedWindows_.push_back(std::move(entry.mapped()));
    post([this] { closedWindows_.clear(); });

    // The hotwords window affects neither polling nor suppression.
    if (key == WindowKey::hotwords)
        return;
    // The closing window is already out of the map, so this asks whether another one remains.
    if (!window(WindowKey::settings) && !window(WindowKey::onboarding))
        permissions_.startPolling();
    if (key == WindowKey::onboarding)
        onboardingClosed();
    else
        updateDictationSuppression();
}

void AppDelegate::updateActivationPolicy() {
    // installCues() connects the end of a flight to this method, so the change is made then.
    if (cues_->isFlying())
        return;
    const auto wanted = isSetupIncomplete() || window(WindowKey::onboarding) ? ActivationPolicy::regular
                                                                             : ActivationPolicy::accessory;
    if (platform_.windowSystem.activationPolicy() == wanted)
        return;
    platform_.windowSystem.setActivationPolicy(wanted);
    // The change of policy can take the keyboard from a window that stays open, so the first one
    // shown is activated again afterwards.
    if (wanted == ActivationPolicy::accessory)
        post([this] { activateFirstVisibleWindow(); });
}

void AppDelegate::activateFirstVisibleWindow() {
    if (const auto shown = permissions_.windowOrder().shownWindows(); !shown.isEmpty())
        platform_.windowSystem.activate(*shown.first()->windowHandle());
}

/// In the settings window the hotkey is pressed only to try it out.
void AppDelegate::updateDictationSuppression() {
    // An open wizard outweighs the settings window, because its practice step needs working
    // dictation.
    const bool suppressed = window(WindowKey::settings) && !window(WindowKey::onboarding);
    // Cancelling belongs to the moment suppression begins; a repeated call with the same result
    // leaves the coordinator alone.
    if (suppressed == coordinator_->dictationSuppressed())
        return;
    coordinator_->setDictationSuppressed(suppressed);
    if (suppressed)
        coordinator_->cancel();
}

} // namespace quillo
