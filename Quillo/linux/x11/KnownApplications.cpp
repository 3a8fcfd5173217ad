/*
 * Derives from a window's WM_CLASS which application it belongs to and which keys paste into it,
 * by looking the class up in fixed lists. The shortcut is worked out afresh at each call, from the
 * window then in front. KeyRouter::paste uses it to choose the keys, and X11Pasteboard::own to
 * decide whether to take the PRIMARY selection as well, so a change to the lists affects both.
 */
#include "linux/x11/KnownApplications.h"

#include <QStringList>

#include <algorithm>

namespace quillo::x11 {
namespace {

// Either half may match, but only as a whole: "st" finds a window of class "St", not one of class
// "steam".
bool isOneOf(const WindowClass& window, const QStringList& classes) {
    return classes.contains(window.name, Qt::CaseInsensitive) ||
           classes.contains(window.instance, Qt::CaseInsensitive);
}

bool isTerminal(const WindowClass& window) {
    // Built at the first call. The keyboard's and the pasteboard's threads both come here; the
    // language has one build the list while the other waits, and afterwards it is only read.
    static const QStringList terminals{"alacritty",
                                       "blackbox",
                                       "com.mitchellh.ghostty",
                                       "contour",
                                       "cool-retro-term",
                                       "ghostty",
                                       "guake",
                                       "hyper",
                                       "kgx",
                                       "kitty",
                                       "konsole",
                                       "org.gnome.console",
                                       "org.gnome.ptyxis",
                                       "org.wezfurlong.wezterm",
                                       "ptyxis",
                                       "rio",
                                       "roxterm",
                                       "sakura",
                                       "st",
                                       "st-256color",
                                       "tabby",
                                       "terminator",
                                       "terminology",
                                       "termite",
                                       "tilda",
                                       "tilix",
                                       "yakuake"};
    // Catches the likes of "Xfce4-terminal", which the list lacks. Only the class name is searched
    // this way, not the instance.
    return isOneOf(window, terminals) || window.name.contains("terminal", Qt::CaseInsensitive);
}

} // namespace

QString applicationIdentifier(const WindowClass& window) {
    static const std::vector<std::pair<QString, QStringList>> known{
        {"com.tencent.xinWeChat", {"wechat", "weixin", "wechat.exe", "com.tencent.wechat"}},
        {"com.tencent.qq", {"qq", "linuxqq", "qq.exe"}},
        {"com.tencent.WeWorkMac", {"wxwork", "wxwork.exe", "wecom"}},
        {"com.alibaba.DingTalkMac", {"dingtalk", "com.alibabainc.dingtalk"}},
        {"com.electron.lark", {"lark", "bytedance-lark"}},
        {"com.bytedance.macos.feishu", {"feishu", "bytedance-feishu"}},
        {"ru.keepcoder.Telegram",
         {"telegram", "telegramdesktop", "telegram-desktop", "org.telegram.desktop"}},
        {"net.whatsapp.WhatsApp", {"whatsapp", "whatsapp-for-linux", "zapzap"}},
        {"com.hnc.Discord", {"discord"}},
        {"com.tinyspeck.slackmacgap", {"slack"}},
        {"jp.naver.line.mac", {"line", "line.exe"}},
        {"com.apple.systempreferences",
         {"gnome-control-center", "systemsettings", "cinnamon-settings.py", "dde-control-center",
          "pavucontrol", "pavucontrol-qt", "xfce4-keyboard-settings", "mate-keyboard-properties",
          "mate-volume-control", "lxqt-config-input", "lxinput"}},
    };
    // The first matching row wins, so a class should stand in one row only. "systemsettings" and
    // "pavucontrol" share a row and thus an identifier.
    const auto found =
        std::ranges::find_if(known, [&](const auto& row) { return isOneOf(window, row.second); });
    // The fallback keeps the case that the window reports, and is empty for a window without
    // WM_CLASS.
    return found != known.end() ? found->first : window.name;
}

PasteShortcut pasteShortcut(const Connection& connection) {
    const auto front = frontWindow(connection);
    const WindowClass window = front ? windowClass(connection, *front) : WindowClass();
    // These three are not in the list of terminals and would otherwise get Ctrl+V. With no front
    // window the class is empty, matches nothing and gives Ctrl+V.
    if (isOneOf(window, {"urxvt", "uxterm", "xterm"}))
        return PasteShortcut::shiftInsert;
    return isTerminal(window) ? PasteShortcut::controlShiftV : PasteShortcut::controlV;
}

QString keysOf(PasteShortcut shortcut) {
    switch (shortcut) {
    case PasteShortcut::controlV: return "Ctrl+V";
    case PasteShortcut::controlShiftV: return "Ctrl+Shift+V";
    case PasteShortcut::shiftInsert: return "Shift+Insert";
    }
    return {};
}

} // namespace quillo::x11
