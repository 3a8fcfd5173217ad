#pragma once

#include "linux/x11/Connection.h"
#include "platform/Permissions.h"

namespace quillo {

/// The words for a user who has logged in to Wayland; none on any other login.
std::optional<QString> waylandNotice();

/// X11 asks nobody: what the server can do, Quillo may do. Under Wayland the X server sees the keys of only
/// some applications, which is as good as none.
class X11Permissions final : public Permissions {
public:
    explicit X11Permissions(const x11::Connection& connection);

    MicrophoneAccess microphone() override { return MicrophoneAccess::authorized; }
    bool isTrustedForAccessibility() override { return canPost_; }
    bool canPostEvents() override { return canPost_; }
    bool canListenToEvents() override { return canListen_; }

    void requestMicrophone(std::function<void()> onAnswer) override { onAnswer(); }
    void requestPostEventAccess() override {}
    void requestListenEventAccess() override {}

    std::optional<QString> unsupportedDesktopNotice() override { return waylandNotice(); }

private:
    const bool canPost_;
    const bool canListen_;
};

} // namespace quillo
