#include "linux/desktop/Bus.h"

#include <QDBusArgument>
#include <QDBusPendingCallWatcher>

namespace quillo {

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
        onReply(QDBusMessage::createError(QDBusError::Disconnected, {}));
        return;
    }
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(message), &context);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher,
                     [watcher, onReply = std::move(onReply)] {
                         watcher->deleteLater();
                         onReply(watcher->reply());
                     });
}

void BusSignal::watch(BusObject sender, const QString& name, QObject& parent, Handler handler) {
    sender.bus.connect(sender.service, sender.path, sender.interface, name,
                       new BusSignal(parent, std::move(handler)), SLOT(receive(QDBusMessage)));
}

void watchProperties(const BusObject& object, QObject& context,
                     const std::function<void(const QVariantMap&)>& handler) {
    const BusObject properties{object.bus, object.service, object.path, "org.freedesktop.DBus.Properties"};
    BusSignal::watch(properties, "PropertiesChanged", context,
                     [handler, interface = object.interface](const QVariantList& arguments) {
                         if (arguments.value(0) == interface)
                             handler(qdbus_cast<QVariantMap>(arguments.value(1)));
                     });
    properties.call(properties.method("GetAll", {object.interface}), context,
                    [handler](const QDBusMessage& reply) {
                        if (reply.type() == QDBusMessage::ReplyMessage)
                            handler(qdbus_cast<QVariantMap>(reply.arguments().value(0)));
                    });
}

} // namespace quillo
