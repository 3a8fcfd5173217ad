#pragma once

#include "app/status/StatusIcon.h"
#include "app/status/StatusMenu.h"

#include <QMenu>
#include <QSystemTrayIcon>

namespace quillo {

/// Quillo's icon in the panel, and its menu, which is filled anew each time it opens.
class StatusItem final : public QObject {
public:
    struct Delegate {
        std::function<MenuEntries()> statusMenu;
        std::function<MenuEntries(bool includeVirtual)> microphoneMenu;
        std::function<void(const MenuEntry&)> perform;
    };

    StatusItem(const Platform& platform, Delegate delegate);

    StatusIconKind iconKind() const { return iconKind_; }
    void setIconKind(StatusIconKind kind);

    bool isHighlighted() const { return bool(highlightEnd_); }
    void highlight(Duration duration);

    /// None without a panel, and on those that do not tell where they put an icon.
    std::optional<QRect> screenFrame() const;

    QMenu& menu() { return menu_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void installTrayIcon();
    void updateIcon();
    bool isOptionHeld() const;
    void menuNeedsUpdate();
    void updateMicrophoneMenu();
    void fill(QMenu& menu, const MenuEntries& entries);
    QAction* addAction(QMenu& menu, const MenuEntry& entry);

    const Platform platform_;
    const Delegate delegate_;
    StatusIconKind iconKind_ = StatusIconKind::normal;
    bool includesVirtual_ = false;
    QMenu microphoneMenu_;
    QMenu menu_;
    std::optional<QSystemTrayIcon> trayIcon_;
    Cancellable statusAreaWatch_;
    Cancellable highlightEnd_;
    Lifetime lifetime_;
};

} // namespace quillo
