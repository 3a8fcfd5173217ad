#include "app/status/StatusItem.h"

#include "app/status/HotkeyMenuLine.h"
#include "base/Translate.h"
#include "platform/Desktop.h"
#include "platform/Keyboard.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QTextDocument>
#include <QWidgetAction>

namespace quillo {
namespace {

/// A panel may draw the menu itself, light or dark whatever Quillo's windows are. Grey shows on both.
constexpr QColor symbolColor(0x85, 0x87, 0x8c);

QString iconDescription(StatusIconKind kind) {
    return tr(kind == StatusIconKind::unavailable ? "Quillo官网版（识别引擎不可用）" : "Quillo官网版");
}

/// In a menu, "&" would mark a mnemonic.
QString menuText(QString title) {
    return title.replace("&", "&&");
}

} // namespace

StatusItem::StatusItem(const Platform& platform, Delegate delegate)
    : platform_(platform), delegate_(std::move(delegate)) {
    menu_.setToolTipsVisible(true);
    menu_.installEventFilter(this);
    microphoneMenu_.installEventFilter(this);
    connect(&menu_, &QMenu::aboutToShow, this, &StatusItem::menuNeedsUpdate);
    // Many window managers keep Alt+click to themselves, so the key may also go down once the menu is open.
    connect(&microphoneMenu_, &QMenu::aboutToShow, this, [this] {
        if (!includesVirtual_ && isOptionHeld())
            updateMicrophoneMenu();
    });

    // Qt settles for good on a way to reach the panel when the first icon is made, so that has to wait for
    // one.
    const Published<bool>& hasStatusArea = platform.desktop.hasStatusArea;
    if (hasStatusArea.get())
        installTrayIcon();
    else
        statusAreaWatch_ = hasStatusArea.onChange([this](bool) { installTrayIcon(); });
}

void StatusItem::installTrayIcon() {
    trayIcon_.emplace();
    connect(&*trayIcon_, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        if (reason == QSystemTrayIcon::Trigger)
            menu_.popup(QCursor::pos());
    });
    // A panel that draws the menu itself does not open an empty one.
    menuNeedsUpdate();
    trayIcon_->setContextMenu(&menu_);
    updateIcon();
    trayIcon_->show();
}

void StatusItem::setIconKind(StatusIconKind kind) {
    if (std::exchange(iconKind_, kind) != kind)
        updateIcon();
}

void StatusItem::highlight(Duration duration) {
    highlightEnd_ = platform_.scheduler.after(duration, [this] {
        highlightEnd_.cancel();
        updateIcon();
    });
    updateIcon();
}

void StatusItem::updateIcon() {
    if (!trayIcon_)
        return;
    const auto backing = isHighlighted() ? StatusIconBacking::highlighted : StatusIconBacking::plain;
    trayIcon_->setIcon(makeStatusIcon(iconKind_, backing));
    trayIcon_->setToolTip(iconDescription(iconKind_) + '\n' + quillo::tr("点按打开菜单"));
}

std::optional<QRect> StatusItem::screenFrame() const {
    const QRect frame = trayIcon_ ? trayIcon_->geometry() : QRect();
    if (frame.isEmpty() || !QGuiApplication::screenAt(frame.center()))
        return std::nullopt;
    return frame;
}

/// Keeps Alt from closing the menu.
bool StatusItem::eventFilter(QObject*, QEvent* event) {
    return event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Alt;
}

bool StatusItem::isOptionHeld() const {
    return platform_.keyboard.currentModifiers() & Modifier::option;
}

void StatusItem::menuNeedsUpdate() {
    fill(menu_, delegate_.statusMenu());
    updateMicrophoneMenu();
}

void StatusItem::updateMicrophoneMenu() {
    includesVirtual_ = isOptionHeld();
    fill(microphoneMenu_, delegate_.microphoneMenu(includesVirtual_));
}

void StatusItem::fill(QMenu& menu, const MenuEntries& entries) {
    menu.clear();
    for (const MenuEntry& entry : entries) {
        QAction* action = addAction(menu, entry);
        action->setText(menuText(entry.title));
        action->setIcon(entry.symbol ? symbolIcon(*entry.symbol, symbolColor) : QIcon());
        action->setShortcut(entry.shortcut);
        action->setShortcutVisibleInContextMenu(true);
        action->setCheckable(entry.command == MenuCommand::selectMicrophone);
        action->setChecked(entry.isChecked);
        action->setEnabled(entry.command || entry.kind == MenuEntry::Kind::microphoneMenu);
        if (!entry.toolTip.isEmpty())
            action->setToolTip(Qt::convertFromPlainText(entry.toolTip, Qt::WhiteSpaceNormal));
        if (entry.command) {
            // On a later turn, when the menu has let go of the keyboard and may be refilled.
            connect(action, &QAction::triggered, this, [this, entry] {
                platform_.scheduler.post(lifetime_.guard([this, entry] { delegate_.perform(entry); }));
            });
        }
    }
}

QAction* StatusItem::addAction(QMenu& menu, const MenuEntry& entry) {
    switch (entry.kind) {
    case MenuEntry::Kind::separator: return menu.addSeparator();
    case MenuEntry::Kind::microphoneMenu: return menu.addMenu(&microphoneMenu_);
    case MenuEntry::Kind::item: return menu.addAction(QString());
    case MenuEntry::Kind::hotkeyLine: break;
    }
    // A panel that draws the menu itself shows the title and the symbol in place of the widget.
    auto* action = new QWidgetAction(&menu);
    action->setDefaultWidget(new HotkeyMenuLine(entry.hotkey));
    action->defaultWidget()->setAccessibleName(entry.title);
    menu.addAction(action);
    return action;
}

} // namespace quillo
