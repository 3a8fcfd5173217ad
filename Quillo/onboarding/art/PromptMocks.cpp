#include "onboarding/art/Mocks.h"

#include "base/Translate.h"
#include "hud/HUDColors.h"
#include "hud/components/AppName.h"
#include "hud/components/Fonts.h"
#include "hud/components/Label.h"
#include "hud/components/Stacks.h"
#include "onboarding/art/ArtParts.h"

#include <QEvent>
#include <QPainter>

namespace quillo {
namespace {

constexpr QRectF iconRect{0, 0, 52, 52};
constexpr int badgeSize = 22;
constexpr Color controlFill = Color::primary.opacity(0.08);

/// A mouse pointer that stays at a button's bottom right corner. It reaches beyond the button, so it is the
/// button's sibling.
class Pointer : public SymbolView {
public:
    Pointer(QWidget& button, QPoint offset) : SymbolView(Symbol::cursorarrow, 21), offset_(offset) {
        setFixedHeight(25); // As tall as a line of text, which keeps its tail inside the card.
        setParent(button.parentWidget());
        button.installEventFilter(this);
    }

    bool eventFilter(QObject* button, QEvent* event) override {
        if (event->type() == QEvent::Move || event->type() == QEvent::Resize)
            move(static_cast<QWidget*>(button)->geometry().bottomRight() - rect().bottomRight() + offset_);
        return false;
    }

private:
    const QPoint offset_;
};

QLinearGradient topToBottom(const QRectF& rect, const QColor& top, const QColor& bottom) {
    QLinearGradient gradient(rect.topLeft(), rect.bottomLeft());
    gradient.setStops({{0, top}, {1, bottom}});
    return gradient;
}

/// An icon with a blue badge that hangs over its bottom right corner.
QWidget* badgedIcon(void (*drawIcon)(QPainter&, Symbol), Symbol icon, Symbol badge, qreal badgeRadius,
                    int overhang) {
    const QSize size = iconRect.size().toSize() + QSize(overhang, overhang);
    return new Drawing(size, [=](QPainter& painter, const QRectF& rect, const QPalette& palette) {
        drawIcon(painter, icon);
        const QRectF corner(rect.bottomRight() - QPointF(badgeSize, badgeSize), rect.bottomRight());
        painter.fillPath(continuousRect(corner, badgeRadius), Color::blue.in(palette));
        drawSymbol(painter, badge, centeredSquare(corner, 12), Qt::white);
    });
}

void drawTile(QPainter& painter, Symbol symbol) {
    painter.fillPath(continuousRect(iconRect, 12),
                     topToBottom(iconRect, rgbColor(0.62, 0.62, 0.62), rgbColor(0.45, 0.45, 0.45)));
    drawSymbol(painter, symbol, centeredSquare(iconRect, 24), Qt::white);
}

void drawInGold(QPainter& painter, Symbol symbol) {
    const QRectF rect = centeredSquare(iconRect, 40);
    drawSymbol(painter, symbol, rect,
               topToBottom(rect, rgbColor(0.98, 0.78, 0.35), rgbColor(0.85, 0.55, 0.12)));
}

QWidget* helpCircle(int diameter, int fontSize) {
    return circleBadge(diameter, controlFill, "?", systemFont(fontSize, QFont::Medium), Color::secondary);
}

QWidget* alertButton(const QString& title) {
    auto* label = new Label(title, systemFont(13));
    auto* button =
        new Card(padded(vstack(0, {label->setLineLimit(1)->setCentered()}), 0, 8), 16.5, controlFill);
    // Each takes half of the row, whatever its title.
    button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    return button;
}

QWidget* promptButton(const QString& title, Color text, Color fill) {
    auto* label = new Label(title, systemFont(12), text);
    return new Card(padded(vstack(0, {label->keepWidth()}), 12, 5), 7, fill);
}

} // namespace

SystemAlertMock microphonePrompt(const Bundle& bundle) {
    const QString& usage = bundle.microphoneUsageDescription;
    return {Symbol::micFill,
            tr("“%1”想访问麦克风。").arg(appDisplayName()),
            usage.isEmpty() ? appDisplayName() + tr("需要录制你按住快捷键时说的话，并在本机转写成文字。")
                            : usage,
            {tr("不允许"), tr("允许")}};
}

QWidget* systemAlertMock(const SystemAlertMock& alert) {
    constexpr int spacing = 12;
    constexpr int overhang = 6;
    QWidget* tile = badgedIcon(drawTile, alert.symbol, Symbol::handRaisedFill, 6, overhang);
    QWidget* allow = alertButton(alert.buttons.second);
    QBoxLayout* words =
        vstack(spacing, {new Label(alert.title, systemFont(14, QFont::DemiBold)),
                         (new Label(alert.message, systemFont(12)))->setLineSpacing(2),
                         padded(hstack(10, {alertButton(alert.buttons.first), allow}), {0, 4, 0, 0})});
    QBoxLayout* content =
        vstack(spacing - overhang, {hstack(0, {tile, Spacer{}, helpCircle(22, 12)}, Qt::AlignTop), words});

    Card* card = raisedCard(padded(content, 20), 22, Elevation::dialog);
    card->setFixedWidth(280);
    new Pointer(*allow, {-8, 16});
    return card;
}

EventAccessPromptMock eventAccessPrompt() {
    return {tr("辅助功能访问（事件）"), Symbol::accessibility,
            tr("“%1”想使用辅助功能来控制这台电脑。").arg(appDisplayName())};
}

QWidget* eventAccessPromptMock(const EventAccessPromptMock& prompt) {
    constexpr int overhang = 4;
    auto* windowTitle = new Label(prompt.windowTitle, systemFont(12, QFont::DemiBold), Color::secondary);
    QWidget* lock = badgedIcon(drawInGold, Symbol::lockFill, prompt.badge, badgeSize, overhang);
    QBoxLayout* words =
        vstack(6, {new Label(prompt.title, systemFont(13, QFont::DemiBold)),
                   new Label(tr("在“系统设置”的“隐私与安全性”设置中允许此应用程序访问。"), systemFont(12))});
    QWidget* open = promptButton(tr("打开系统设置"), Color::primary, controlFill);
    QWidget* deny = promptButton(tr("拒绝"), QColor(Qt::white), Color::blue);
    QBoxLayout* content =
        vstack(0, {padded(vstack(0, {windowTitle}), 14, 9), new Divider,
                   padded(hstack(12 - overhang, {lock, words}, Qt::AlignTop), 14),
                   padded(hstack(8, {helpCircle(20, 11), Spacer{}, open, deny}), {14, 0, 14, 14})});

    Card* card = raisedCard(content, 14, Elevation::dialog);
    card->setFixedWidth(290);
    new Pointer(*open, {-6, 16});
    return card;
}

} // namespace quillo
