#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QObject>
#include <QVariantMap>

#include <functional>

namespace quillo {

/// One interface of one object on a message bus.
struct BusObject {
    QDBusConnection bus;
    QString service;
    QString path;
    QString interface;

    /// A call that starts no service that is not already running.
    QDBusMessage method(const QString& name, const QVariantList& arguments = {}) const;

    /// Returns at once. `onReply` gets the answer or the error, unless the context has gone by then.
    void call(const QDBusMessage& message, QObject& context,
              std::function<void(const QDBusMessage&)> onReply) const;
};

/// Calls the handler with the arguments of a signal, while its parent lives.
class BusSignal final : public QObject {
    Q_OBJECT

public:
    using Handler = std::function<void(const QVariantList&)>;

    static void watch(BusObject sender, const QString& name, QObject& parent, Handler handler);

private:
    BusSignal(QObject& parent, Handler handler) : QObject(&parent), handler_(std::move(handler)) {}
    Q_SLOT void receive(const QDBusMessage& message) { handler_(message.arguments()); }

    const Handler handler_;
};

/// Calls the handler with the object's properties, unless they cannot be read.
void readProperties(const BusObject& object, QObject& context,
                    const std::function<void(const QVariantMap&)>& handler);

/// Calls the handler with the object's properties, and from then on with those that change.
void watchProperties(const BusObject& object, QObject& context,
                     const std::function<void(const QVariantMap&)>& handler);

} // namespace quillo
