/*
 * Points the user to the menu bar icon with a pulse or highlight, a short notice, and the flight
 * of a window into the menu bar. The cues ask the status item for its frame when they need it, so
 * it must exist before the first one plays. The end of a flight triggers the policy update that
 * updateActivationPolicy() skips while one is under way.
 */
#include "app/AppDelegate.h"
#include "app/cues/MenuBarCues.h"
#include "app/status/StatusItem.h"
#include "app/windows/AppWindow.h"
#include "base/Translate.h"
#include "hud/HUDController.h"
#include "hud/components/HotkeyLabels.h"

namespace quillo {
namespace {

using Phase = DictationCoordinator::Phase;

constexpr auto highlightLength = 700ms;
constexpr auto hintLength = 2500ms;
constexpr auto toastLength = 3s;

} // namespace

void AppDelegate::installCues() {
    cues_ = std::make_unique<MenuBarCues>(platform_, [this] { return statusItem_->screenFrame(); });
    cancellables_.push_back(cues_->flightEnded.connect([this] { updateActivationPolicy(); }));
}

void AppDelegate::showMenuBarHint() {
    updateActivationPolicy();
    // Without a frame there is no place to pulse at, so the item highlights itself.
    if (const auto frame = statusItem_->screenFrame())
        cues_->pulseStatusItem(*frame);
    else
        statusItem_->highlight(highlightLength);
    showNoticeUnlessBusy(tr("点菜单栏的Quillo官网版图标即可打开菜单"), hintLength);
}

void AppDelegate::flyWindowToMenuBar(WindowKey key, Task completion) {
    const auto closeWindow = [this, key] { closeOnboardingWindow(key); };
    // If the window is not open, nothing flies and the completion is dropped without being run.
    if (AppWindow* open = window(key))
        cues_->fly(*open, closeWindow, std::move(completion));
}

void AppDelegate::showSetupCompleteToast() {
    // The hotkey is live during the flight, and a take that has begun must keep its display.
    if (!settings_.hotkeyChosen.get() || coordinator_->phase().get().isDictating())
        return;
    coordinator_->hud().showNotice(
        tr("设置完成，按住 %1 随时说话").arg(hotkeyShortName(settings_.hotkey.get())), toastLength);
}

void AppDelegate::showNoticeUnlessBusy(const QString& text, Duration duration) {
    const Phase::Kind phase = coordinator_->phase().get().kind;
    // In any other phase the notice is dropped, not queued.
    if (phase == Phase::idle || phase == Phase::waitingForSetup)
        coordinator_->hud().showNotice(text, duration);
}

} // namespace quillo
