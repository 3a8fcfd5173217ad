/*
 * Runs a dbus-daemon of its own and makes it the session bus while the object lives. The members
 * are built in order: the daemon starts, its first line of output gives the address, and the
 * variable then publishes that address.
 */
#include "desktop/TestBus.h"

#include <QDir>
#include <QFile>
#include <QUuid>

namespace quillo::test {
namespace {

/// Unlike the usual configuration it starts none of the services installed on this machine.
QString configuration() {
    QFile file(QDir::home().filePath("bus.conf"));
    file.open(QIODevice::WriteOnly);
    file.write(R"(<busconfig><type>session</type><listen>unix:tmpdir=/tmp</listen><policy context="default">
                  <allow send_destination="*"/><allow receive_sender="*"/><allow own="*"/></policy></busconfig>)");
    return file.fileName();
}

} // namespace

TestBus::TestBus()
    : daemon_("dbus-daemon", {"--nofork", "--print-address", "--config-file=" + configuration()}),
      address_(daemon_.waitForFirstLine()),
      variable_("DBUS_SESSION_BUS_ADDRESS", address_) {}

TestBus::~TestBus() {
    for (const QString& name : connections_)
        QDBusConnection::disconnectFromBus(name);
}

QDBusConnection TestBus::connect() {
    // Qt returns the existing connection when a name is used twice, so a fresh name is what makes
    // a separate client.
    connections_.append(QUuid::createUuid().toString());
    return QDBusConnection::connectToBus(address_, connections_.last());
}

} // namespace quillo::test
