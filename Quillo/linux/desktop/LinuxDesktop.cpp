#include "linux/desktop/LinuxDesktop.h"

#include "linux/desktop/SingleInstance.h"

#include <QCoreApplication>
#include <QDBusVariant>
#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QUrl>

namespace quillo {
namespace {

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
bool unwrappedFlag(QVariant value) {
    while (value.metaType() == QMetaType::fromType<QDBusVariant>())
        value = value.value<QDBusVariant>().variant();
    return value.toBool();
}

} // namespace

LinuxDesktop::LinuxDesktop(const QDBusConnection& userBus) : userBus_(userBus) {
    watchAnimationSetting();
}

bool LinuxDesktop::openURL(const QUrl& url) {
    return url.isValid() && QDesktopServices::openUrl(url);
}

bool LinuxDesktop::openSettings(SettingsPane pane) {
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
    const QString address = QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded);
    auto request = fileManager.method("ShowItems", {QStringList{address}, QString()});
    request.setAutoStartService(true);
    fileManager.call(request, context_, [this, path](const QDBusMessage& reply) {
        if (reply.type() != QDBusMessage::ReplyMessage)
            openURL(QUrl::fromLocalFile(QFileInfo(path).path()));
    });
}

bool LinuxDesktop::prefersReducedMotion() {
    return !portalAllowsAnimation_ ||
           !userSetting("gtk-3.0/settings.ini", "Settings/gtk-enable-animations", true).toBool() ||
           userSetting("kdeglobals", "KDE/AnimationDurationFactor", 1).toDouble() == 0;
}

Result<void> LinuxDesktop::launchSuccessor() {
    return SingleInstance::launchSuccessor();
}

void LinuxDesktop::terminate() {
    QCoreApplication::exit(0);
}

void LinuxDesktop::watchAnimationSetting() {
    const BusObject portal{userBus_, "org.freedesktop.portal.Desktop", "/org/freedesktop/portal/desktop",
                           "org.freedesktop.portal.Settings"};
    const QVariantList setting{"org.gnome.desktop.interface", "enable-animations"};
    BusSignal::watch(portal, "SettingChanged", context_, [this, setting](const QVariantList& arguments) {
        if (arguments.mid(0, 2) == setting)
            portalAllowsAnimation_ = unwrappedFlag(arguments.value(2));
    });
    portal.call(portal.method("Read", setting), context_, [this](const QDBusMessage& reply) {
        if (reply.type() == QDBusMessage::ReplyMessage)
            portalAllowsAnimation_ = unwrappedFlag(reply.arguments().value(0));
    });
}

} // namespace quillo
