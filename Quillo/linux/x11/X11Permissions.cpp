#include "linux/x11/X11Permissions.h"

#include "base/Translate.h"

namespace quillo {

std::optional<QString> waylandNotice() {
    const QByteArray type = qgetenv("XDG_SESSION_TYPE");
    if (type != "wayland" && (type == "x11" || qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")))
        return std::nullopt;
    return tr("Quillo 需要 X11 登录：在 Wayland 下收不到快捷键，也不能自动粘贴。"
              "请注销，在登录界面选择 X11（Xorg）后再打开。");
}

X11Permissions::X11Permissions(const x11::Connection& connection)
    : canPost_(!waylandNotice() && connection.hasExtension("XTEST")),
      canListen_(!waylandNotice() && connection.hasExtension("XInputExtension")) {}

} // namespace quillo
