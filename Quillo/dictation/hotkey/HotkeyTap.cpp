/*
 * Owns the event tap for the hotkey and keeps it working as permissions and system state change.
 * Events go to a shared TapContext, which the port's callbacks hold, and enabling or disabling is
 * handed to the tap thread. ensureInstalled() is the repair path: it enables the present port
 * again or replaces it.
 */
#include "dictation/hotkey/HotkeyTap.h"

#include "dictation/hotkey/HotkeyKeys.h"
#include "platform/Permissions.h"

namespace quillo {

HotkeyTap::HotkeyTap(const Platform& platform, HotkeyChoice choice, TapContext::Deliver deliver)
    : keyboard_(platform.keyboard),
      permissions_(platform.permissions),
      context_(std::make_shared<TapContext>(platform.scheduler, choice, std::move(deliver))) {}

HotkeyTap::~HotkeyTap() {
    uninstall();
}

bool HotkeyTap::install() {
    if (!port_) {
        // With accessibility trust a swallowing tap is tried first and a listening one second.
        // Without it only listening is possible, and that needs its own permission.
        const bool created =
            permissions_.isTrustedForAccessibility()
                ? createPort(EventTap::Mode::swallowing) || createPort(EventTap::Mode::listenOnly)
                : permissions_.canListenToEvents() && createPort(EventTap::Mode::listenOnly);
        if (!created)
            return false;
        // Remembered so that ensureInstalled() notices when trust is granted or withdrawn and
        // rebuilds the tap in the mode that then fits.
        installedPermission_ = permissions_.isTrustedForAccessibility();
    }
    enable(mode_);
    return true;
}

bool HotkeyTap::createPort(EventTap::Mode mode) {
    port_ = keyboard_.createTap(
        mode,
        {.onEvent = [context = context_](const KeyEvent& event) { return context->hotkeyTapCallback(event); },
         .onDisabled = [context = context_](EventTap::DisableCause cause) { context->tapDisabled(cause); }});
    if (!port_)
        return false;
    mode_ = mode;
    port_->setKeys(HotkeyKeys::of(context_->current).keyCodes);
    return true;
}

bool HotkeyTap::ensureInstalled() {
    if (!port_ || installedPermission_ != permissions_.isTrustedForAccessibility() || !port_->isValid())
        return reinstall();
    if (active_) {
        if (port_->isEnabled())
            return true;
        port_->setEnabled(true);
        // Enabling may not take effect, so the state is read back and a port that stays off is
        // replaced.
        if (!port_->isEnabled())
            return reinstall();
    }
    enable(mode_);
    return true;
}

bool HotkeyTap::reinstall() {
    uninstall();
    return install();
}

void HotkeyTap::enable(EventTap::Mode mode) {
    if (!port_)
        return;
    // The task holds its own references to context and port, so uninstall() may drop port_ before
    // it has run.
    keyboard_.performOnTapThread([context = context_, port = port_, mode] { context->enable(*port, mode); });
    mode_ = mode;
    active_ = true;
}

void HotkeyTap::disable() {
    if (!port_)
        return;
    keyboard_.performOnTapThread([context = context_, port = port_] { context->disable(*port); });
    active_ = false;
}

void HotkeyTap::uninstall() {
    // Must precede the reset, as disable() does nothing without a port.
    disable();
    port_.reset();
    installedPermission_.reset();
}

void HotkeyTap::setChoice(HotkeyChoice choice) {
    context_->current = choice;
    if (port_)
        port_->setKeys(HotkeyKeys::of(choice).keyCodes);
}

} // namespace quillo
