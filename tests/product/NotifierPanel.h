#pragma once

#include <QDBusConnection>
#include <QDBusVirtualObject>

#include <map>

namespace quillo::test {

/// A panel of the kind that takes status icons over the bus and draws their menus itself.
class NotifierPanel final : public QDBusVirtualObject {
public:
    explicit NotifierPanel(const QDBusConnection& bus);

    bool hasIcon() const { return !item_.isEmpty(); }

    /// Opens the icon's menu and returns the labels of its rows.
    QStringList openMenu();

    /// Clicks a row of the menu as it was last opened.
    void choose(const QString& label);

private:
    QString introspect(const QString& path) const override;
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override;
    QDBusMessage callMenu(const QString& method, const QVariantList& arguments);

    QDBusConnection bus_;
    QString item_; ///< The icon's name on the bus.
    std::map<QString, int> rowIDs_;
};

} // namespace quillo::test
