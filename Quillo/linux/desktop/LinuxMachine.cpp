/*
 * Collects sleep, session, lock, lid and screen saver changes from D-Bus and turns them into
 * suspended and resumed signals. The constructor starts the watches; apart from the lid's, their
 * handlers all go through update, which keeps the set of reasons that hold now. secureInput and
 * isLidOpen read that stored state and make no bus call.
 */
#include "linux/desktop/LinuxMachine.h"

#include <QDBusObjectPath>
#include <QDBusPendingCall>
#include <QFile>
#include <QSysInfo>

namespace quillo {

LinuxMachine::LinuxMachine(const QDBusConnection& systemBus, const QDBusConnection& userBus)
    : logind_{systemBus, "org.freedesktop.login1", "/org/freedesktop/login1",
              "org.freedesktop.login1.Manager"} {
    watchLogin();
    watchLid(systemBus);
    watchScreenSavers(userBus);
}

std::optional<SecureInput> LinuxMachine::secureInput() {
    // Several lockers never tell logind; all they say is that their screen saver is up.
    if (reasons_.contains(SuspendReason::lock) || reasons_.contains(SuspendReason::display))
        return SecureInput{.isScreenLocked = true};
    return std::nullopt;
}

Cancellable LinuxMachine::keepAwake(const QString& reason) {
    // The reply carries a descriptor, and the inhibition lasts until that is closed with the reply.
    const auto call = logind_.bus.asyncCall(logind_.method("Inhibit", {"idle", "Quillo", reason, "block"}));
    // The lambda has nothing to do when run. It is there to own the pending call, whose copies
    // share one reply, so the descriptor stays open as long as the lambda exists.
    return Cancellable([call] {});
}

QString LinuxMachine::hardwareModel() {
    QFile file("/sys/class/dmi/id/product_name");
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).trimmed() : QString();
}

QString LinuxMachine::systemVersion() {
    return QSysInfo::prettyProductName();
}

void LinuxMachine::watchLogin() {
    BusSignal::watch(logind_, "PrepareForSleep", context_, [this](const QVariantList& arguments) {
        update(SuspendReason::sleep, arguments.value(0).toBool());
    });

    // "auto" is the caller's login, but its changes are announced only under its real path.
    logind_.call(logind_.method("GetSession", {"auto"}), context_, [this](const QDBusMessage& reply) {
        // Without a session path there is nothing to follow: sleep is still reported, but session
        // and lock are not.
        if (reply.type() != QDBusMessage::ReplyMessage)
            return;
        const BusObject login{logind_.bus, logind_.service,
                              reply.arguments().value(0).value<QDBusObjectPath>().path(),
                              "org.freedesktop.login1.Session"};
        watchProperties(login, context_, [this](const QVariantMap& properties) {
            // A property missing from the map must leave its reason alone. Read regardless, a
            // missing "Active" would count as false and suspend the session.
            if (properties.contains("Active"))
                update(SuspendReason::session, !properties["Active"].toBool());
            if (properties.contains("LockedHint"))
                update(SuspendReason::lock, properties["LockedHint"].toBool());
        });
    });
}

void LinuxMachine::watchLid(const QDBusConnection& systemBus) {
    const BusObject power{systemBus, "org.freedesktop.UPower", "/org/freedesktop/UPower",
                          "org.freedesktop.UPower"};
    watchProperties(power, context_, [this](const QVariantMap& properties) {
        // The default is the stored state inverted, so a map without "LidIsClosed" leaves
        // isLidOpen_ as it was.
        isLidOpen_ = !properties.value("LidIsClosed", !isLidOpen_).toBool();
    });
}

void LinuxMachine::watchScreenSavers(const QDBusConnection& userBus) {
    for (const char* maker : {"freedesktop", "gnome", "cinnamon", "mate", "xfce"}) {
        const QString name = QString("org.%1.ScreenSaver").arg(maker);
        const BusObject saver{userBus, name, QString("/org/%1/ScreenSaver").arg(maker), name};
        BusSignal::watch(saver, "ActiveChanged", context_, [this](const QVariantList& arguments) {
            update(SuspendReason::display, arguments.value(0).toBool());
        });
    }
}

void LinuxMachine::update(SuspendReason reason, bool holds) {
    // Repeated reports send nothing: lock reported true, true, false gives one suspended and one
    // resumed. The set changes before the signal goes out, so a receiver that calls secureInput
    // gets the new state.
    if (holds && reasons_.insert(reason).second)
        suspended.send(reason);
    else if (!holds && reasons_.erase(reason) > 0)
        resumed.send(reason);
}

} // namespace quillo
