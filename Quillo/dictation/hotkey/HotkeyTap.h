#pragma once

#include "dictation/hotkey/TapContext.h"
#include "platform/Platform.h"

namespace quillo {

/// The event tap for the hotkey: it reports modifier changes and, where Quillo is trusted to, keeps the
/// hotkey from the front application. No call waits for the tap thread to apply it. Main thread.
class HotkeyTap {
public:
    /// Installs nothing.
    HotkeyTap(const Platform& platform, HotkeyChoice choice, TapContext::Deliver deliver);
    HotkeyTap(const HotkeyTap&) = delete;
    HotkeyTap& operator=(const HotkeyTap&) = delete;
    ~HotkeyTap();

    /// False when the system allows no tap of either mode.
    bool install();

    /// Repairs a tap that is off, broken, or was made before the trust changed. False when none is left.
    bool ensureInstalled();

    void enable(EventTap::Mode mode);

    /// Keeps the tap, so that it can be enabled again.
    void disable();

    void uninstall();

    /// Holds from the next event on.
    void setChoice(HotkeyChoice choice);

private:
    bool createPort(EventTap::Mode mode);
    bool reinstall();

    Keyboard& keyboard_;
    Permissions& permissions_;
    const std::shared_ptr<TapContext> context_;
    std::shared_ptr<EventTap> port_; ///< Shared with the work that is on its way to the tap thread.
    EventTap::Mode mode_ = EventTap::Mode::listenOnly;
    bool active_ = false; ///< It is meant to be enabled.
    std::optional<bool> installedPermission_;
};

} // namespace quillo
