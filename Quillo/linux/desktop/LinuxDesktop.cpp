/*
 * Connects the program to the user's desktop: its colours and animation preference, its settings
 * programs, file manager and browser. The appearance is first taken from the toolkits'
 * configuration files and then replaced by what the settings portal reports, at the start and on
 * later changes. Portal traffic is asynchronous, so the constructor does not wait for it, and an
 * absent portal leaves the values from the files in force.
 */
#include "linux/desktop/LinuxDesktop.h"

#include "linux/desktop/SingleInstance.h"

#include <QCoreApplication>
#include <QDBusVariant>
#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QRgb>
#include <QSettings>
#include <QStandardPaths>
#include <QUrl>

namespace quillo {
namespace {

// Order matters in a list of these: `openSettings` takes the first that is installed and fits the
// desktop, so those that work on any come last.
struct SettingsProgram {
    const char* desktop; ///< As in XDG_CURRENT_DESKTOP; null for a program that works on any.
    QStringList command;
};

/// Linux has no privacy panes; the nearest to the microphone's is the sound settings.
std::vector<SettingsProgram> programsFor(SettingsPane pane) {
    switch (pane) {
    case SettingsPane::microphonePrivacy:
    case SettingsPane::soundInput:
        return {
            {"GNOME", {"gnome-control-center", "sound"}},   {"KDE", {"systemsettings", "kcm_pulseaudio"}},
            {"X-Cinnamon", {"cinnamon-settings", "sound"}}, {"MATE", {"mate-volume-control", "--page=input"}},
            {nullptr, {"pavucontrol", "--tab=4"}},          {nullptr, {"pavucontrol-qt", "--tab=4"}}};
    case SettingsPane::keyboard:
        return {{"GNOME", {"gnome-control-center", "keyboard"}},
                {"KDE", {"systemsettings", "kcm_keyboard"}},
                {"X-Cinnamon", {"cinnamon-settings", "keyboard"}},
                {"MATE", {"mate-keyboard-properties"}},
                {"XFCE", {"xfce4-keyboard-settings"}},
                {"LXQt", {"lxqt-config-input"}},
                {nullptr, {"lxinput"}}};
    // The empty list makes `openSettings` return false.
    case SettingsPane::accessibilityPrivacy:
    case SettingsPane::inputMonitoringPrivacy: break;
    }
    return {};
}

QVariant userSetting(const QString& file, const QString& key, const QVariant& fallback) {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return QSettings(folder + '/' + file, QSettings::IniFormat).value(key, fallback);
}

/// The portal wraps a value in one variant or in two, depending on its age.
QVariant unwrapped(QVariant value) {
    // A value wrapped twice takes two turns of the loop, a bare one none.
    while (value.metaType() == QMetaType::fromType<QDBusVariant>())
        value = value.value<QDBusVariant>().variant();
    return value;
}

/// What the toolkits' own files say, for desktops whose portal is absent or states no preference.
Appearance appearanceOfTheme() {
    // QSettings splits an INI value at its commas, so a colour such as 35,38,41 arrives as three
    // strings. Its grey value is 37, below 128, and so counts as dark.
    const QStringList rgb = userSetting("kdeglobals", "Colors:Window/BackgroundNormal", {}).toStringList();
    if (rgb.size() >= 3 && qEnvironmentVariable("XDG_CURRENT_DESKTOP").split(':').contains("KDE"))
        return qGray(rgb[0].toInt(), rgb[1].toInt(), rgb[2].toInt()) < 128 ? Appearance::dark
                                                                           : Appearance::light;

    const QString gtkFile = "gtk-3.0/settings.ini";
    // The environment variable wins over the file, as it does in GTK itself. A name like
    // "Adwaita-dark" is enough to count as dark.
    const QString theme =
        qEnvironmentVariable("GTK_THEME", userSetting(gtkFile, "Settings/gtk-theme-name", {}).toString());
    const bool isDark = theme.contains("dark", Qt::CaseInsensitive) ||
                        userSetting(gtkFile, "Settings/gtk-application-prefer-dark-theme", false).toBool();
    return isDark ? Appearance::dark : Appearance::light;
}

// Any other number, such as 0 for no preference, leaves the decision to the theme files.
Appearance appearanceOfColorScheme(unsigned scheme) {
    constexpr unsigned preferDark = 1;
    constexpr unsigned preferLight = 2;
    switch (scheme) {
    case preferDark: return Appearance::dark;
    case preferLight: return Appearance::light;
    default: return appearanceOfTheme();
    }
}

} // namespace

LinuxDesktop::LinuxDesktop(const QDBusConnection& userBus)
    : userBus_(userBus), statusArea_(userBus, [this] { hasStatusArea.setIfChanged(true); }) {
    // Gives `appearance` a value before any answer from the portal can arrive.
    appearance.set(appearanceOfTheme());
    watchSetting("org.freedesktop.appearance", "color-scheme", [this](const QVariant& scheme) {
        appearance.setIfChanged(appearanceOfColorScheme(scheme.toUInt()));
    });
    watchSetting("org.gnome.desktop.interface", "enable-animations",
                 [this](const QVariant& isOn) { portalAllowsAnimation_ = isOn.toBool(); });
}

bool LinuxDesktop::openURL(const QUrl& url) {
    return url.isValid() && QDesktopServices::openUrl(url);
}

bool LinuxDesktop::openSettings(SettingsPane pane) {
    // The variable may list several names: "ubuntu:GNOME" matches the entries for GNOME.
    const QStringList desktops = qEnvironmentVariable("XDG_CURRENT_DESKTOP").split(':');
    for (const auto& [desktop, command] : programsFor(pane)) {
        const QString program = QStandardPaths::findExecutable(command.first());
        if (!program.isEmpty() && (!desktop || desktops.contains(desktop)))
            return QProcess::startDetached(program, command.sliced(1));
    }
    return false;
}

void LinuxDesktop::revealFile(const QString& path) {
    const BusObject fileManager{userBus_, "org.freedesktop.FileManager1", "/org/freedesktop/FileManager1",
                                "org.freedesktop.FileManager1"};
    // The file manager's interface takes URIs, not paths, so spaces and other special characters
    // must be percent-encoded.
    const QString address = QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded);
    auto request = fileManager.method("ShowItems", {QStringList{address}, QString()});
    // `method` turns this off, but a file manager that is not yet running should be started for
    // the request.
    request.setAutoStartService(true);
    fileManager.call(request, context_, [this, path](const QDBusMessage& reply) {
        // Without a file manager that answers, the folder is opened instead, though the file is
        // not selected in it.
        if (reply.type() != QDBusMessage::ReplyMessage)
            openURL(QUrl::fromLocalFile(QFileInfo(path).path()));
    });
}

// One source that turns animations off is enough. The files are consulted at the time of the call,
// while the portal's answer is the last one received. In KDE's file, a duration factor of 0 means
// no animation.
bool LinuxDesktop::prefersReducedMotion() {
    return !portalAllowsAnimation_ ||
           !userSetting("gtk-3.0/settings.ini", "Settings/gtk-enable-animations", true).toBool() ||
           userSetting("kdeglobals", "KDE/AnimationDurationFactor", 1).toDouble() == 0;
}

Result<void> LinuxDesktop::launchSuccessor() {
    return SingleInstance::launchSuccessor();
}

void LinuxDesktop::terminate() {
    // This only asks the event loop to end; control first returns to the caller.
    QCoreApplication::exit(0);
}

void LinuxDesktop::watchSetting(const QString& group, const QString& key,
                                const std::function<void(const QVariant&)>& handler) {
    const BusObject portal{userBus_, "org.freedesktop.portal.Desktop", "/org/freedesktop/portal/desktop",
                           "org.freedesktop.portal.Settings"};
    const QVariantList setting{group, key};
    // Subscribed before the first read, so that no change is lost in between. The signal reports
    // every setting as group, key and value, so the first two must match the one watched.
    BusSignal::watch(portal, "SettingChanged", context_, [setting, handler](const QVariantList& arguments) {
        if (arguments.mid(0, 2) == setting)
            handler(unwrapped(arguments.value(2)));
    });
    portal.call(portal.method("Read", setting), context_, [handler](const QDBusMessage& reply) {
        // On an error the handler is not called, and the value from before stays.
        if (reply.type() == QDBusMessage::ReplyMessage)
            handler(unwrapped(reply.arguments().value(0)));
    });
}

} // namespace quillo
