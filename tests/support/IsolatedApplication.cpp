/*
 * Points the environment at a temporary home and at sockets that do not exist, and only then
 * constructs the application, since Qt reads such variables as it starts.
 */
#include "support/IsolatedApplication.h"

namespace quillo::test {
namespace {

QtMessageHandler usualHandler = nullptr;

/// The off-screen platform remarks on every window that is raised or shaped, which would bury the log.
void dropOffscreenRemarks(QtMsgType type, const QMessageLogContext& context, const QString& line) {
    if (!line.startsWith("This plugin does not support"))
        usualHandler(type, context, line);
}

} // namespace

IsolatedApplication::IsolatedApplication() {
    qputenv("HOME", home_.path().toUtf8());
    qputenv("XDG_RUNTIME_DIR", home_.path().toUtf8());
    qputenv("LC_ALL", "C.UTF-8");
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_SESSION_TYPE", "XDG_CURRENT_DESKTOP",
                             "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME", "SESSION_MANAGER",
                             "QT_QPA_PLATFORM", "QT_QPA_PLATFORMTHEME", "QT_SCALE_FACTOR"})
        qunsetenv(name);
    // With these variables merely unset, clients would look for the usual sockets. An address with
    // nothing behind it makes the connection fail instead.
    const QByteArray nowhere = home_.filePath("absent").toUtf8();
    qputenv("PULSE_SERVER", "unix:" + nowhere);
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + nowhere);
    qputenv("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=" + nowhere);

    // Installed before the application exists, so that remarks made during start-up are filtered
    // too.
    usualHandler = qInstallMessageHandler(dropOffscreenRemarks);
    application_.emplace(argumentCount_, arguments_.data());
    // Otherwise closing a test's last window would ask the event loop to quit.
    QApplication::setQuitOnLastWindowClosed(false);
}

} // namespace quillo::test
