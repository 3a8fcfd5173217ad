/*
 * Plays the desktop's side of the status icon protocol on a given bus. Quillo registers its icon
 * with the watcher object, which notes the sender's bus name; the menu calls then go to that name.
 * A menu has to be opened before a row can be chosen, because opening it is what records the row
 * ids.
 */
#include "NotifierPanel.h"

#include <QDBusArgument>
#include <QDBusMessage>

namespace quillo::test {
namespace {

constexpr const char* watcherName = "org.kde.StatusNotifierWatcher";
constexpr const char* hostProperty = "IsStatusNotifierHostRegistered";

struct MenuNode {
    int id = 0;
    QVariantMap properties;
    QVariantList children;
};

// The fields must be read in the order of the D-Bus structure: id, properties, children.
MenuNode nodeFrom(const QVariant& value) {
    const auto argument = value.value<QDBusArgument>();
    MenuNode node;
    argument.beginStructure();
    argument >> node.id >> node.properties >> node.children;
    argument.endStructure();
    return node;
}

} // namespace

NotifierPanel::NotifierPanel(const QDBusConnection& bus) : bus_(bus) {
    // The object comes before the name, so that whoever sees the name appear finds it answering.
    bus_.registerVirtualObject("/StatusNotifierWatcher", this);
    bus_.registerService(watcherName);
}

QStringList NotifierPanel::openMenu() {
    callMenu("AboutToShow", {0});
    QStringList labels;
    // Asks for one level below the root, with no filter on properties. The reply's first value is
    // a revision, the second the layout.
    for (const QVariant& child :
         nodeFrom(callMenu("GetLayout", {0, 1, QStringList()}).arguments().value(1)).children) {
        const MenuNode row = nodeFrom(child);
        labels.append(row.properties.value("label").toString());
        rowIDs_[labels.last()] = row.id;
    }
    return labels;
}

void NotifierPanel::choose(const QString& label) {
    // A label that no opened menu has shown makes at() throw.
    callMenu("Event", {rowIDs_.at(label), "clicked", QVariant::fromValue(QDBusVariant(0)), 0U});
}

QString NotifierPanel::introspect(const QString&) const {
    return QString(R"(<interface name="%1"><property name="%2" type="b" access="read"/></interface>)")
        .arg(watcherName, hostProperty);
}

bool NotifierPanel::handleMessage(const QDBusMessage& message, const QDBusConnection& connection) {
    if (message.member() == "Get")
        return connection.send(message.createReply(QVariant::fromValue(QDBusVariant(true))));
    if (message.member() == "GetAll")
        return connection.send(message.createReply(QVariantMap{{hostProperty, true}}));
    if (message.member() != "RegisterStatusNotifierItem")
        return false;
    // The sender's own bus name is kept, whatever the message carries as its argument.
    item_ = message.service();
    return connection.send(message.createReply());
}

QDBusMessage NotifierPanel::callMenu(const QString& method, const QVariantList& arguments) {
    auto message = QDBusMessage::createMethodCall(item_, "/MenuBar", "com.canonical.dbusmenu", method);
    message.setArguments(arguments);
    // Events are still handled during the wait, so calls to the watcher get their answers.
    return bus_.call(message, QDBus::BlockWithGui);
}

} // namespace quillo::test
