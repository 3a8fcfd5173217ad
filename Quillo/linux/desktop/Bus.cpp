/*
 * Makes D-Bus calls without blocking and hands replies and signals to plain functions. Each
 * pending call and each subscription is a child of a QObject that the caller names, so destroying
 * that object also ends the callbacks. Property access is built from the same two pieces, a call
 * and a signal.
 */
#include "linux/desktop/Bus.h"

#include <QDBusArgument>
#include <QDBusPendingCallWatcher>

namespace quillo {
namespace {

// Properties are read through a standard interface of the same object; the original interface's
// name then travels as an argument.
BusObject propertiesOf(const BusObject& object) {
    return {object.bus, object.service, object.path, "org.freedesktop.DBus.Properties"};
}

} // namespace

QDBusMessage BusObject::method(const QString& name, const QVariantList& arguments) const {
    auto message = QDBusMessage::createMethodCall(service, path, interface, name);
    message.setArguments(arguments);
    message.setAutoStartService(false);
    return message;
}

void BusObject::call(const QDBusMessage& message, QObject& context,
                     std::function<void(const QDBusMessage&)> onReply) const {
    // Without a bus Qt never finishes the call.
    if (!bus.isConnected()) {
        // Here the handler runs before this function returns, not later from the event loop.
        onReply(QDBusMessage::createError(QDBusError::Disconnected, {}));
        return;
    }
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(message), &context);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher,
                     [watcher, onReply = std::move(onReply)] {
                         // The watcher is still emitting its signal, so its deletion has to wait
                         // for the event loop.
                         watcher->deleteLater();
                         onReply(watcher->reply());
                     });
}

void BusSignal::watch(BusObject sender, const QString& name, QObject& parent, Handler handler) {
    sender.bus.connect(sender.service, sender.path, sender.interface, name,
                       new BusSignal(parent, std::move(handler)), SLOT(receive(QDBusMessage)));
}

void readProperties(const BusObject& object, QObject& context,
                    const std::function<void(const QVariantMap&)>& handler) {
    const BusObject properties = propertiesOf(object);
    properties.call(properties.method("GetAll", {object.interface}), context,
                    [handler](const QDBusMessage& reply) {
                        if (reply.type() == QDBusMessage::ReplyMessage)
                            handler(qdbus_cast<QVariantMap>(reply.arguments().value(0)));
                    });
}

void watchProperties(const BusObject& object, QObject& context,
                     const std::function<void(const QVariantMap&)>& handler) {
    // Subscribing before reading keeps a change that falls between the two from being missed. The
    // signal serves all interfaces of the object, hence the comparison with its first argument.
    BusSignal::watch(propertiesOf(object), "PropertiesChanged", context,
                     [handler, interface = object.interface](const QVariantList& arguments) {
                         if (arguments.value(0) == interface)
                             handler(qdbus_cast<QVariantMap>(arguments.value(1)));
                     });
    readProperties(object, context, handler);
}

} // namespace quillo
