/*
 * Keeps the entries twice, as items of the combo box for its open list and as Text for measuring
 * and painting the closed control. The two must have the same order, since paintEvent looks up
 * entries_ by the current index. setEntries refreshes both together and then selects.
 */
#include "hud/components/Picker.h"

#include "hud/components/FocusRing.h"
#include "hud/components/Fonts.h"
#include "hud/components/Shapes.h"
#include "hud/components/TextBlock.h"

#include <QAbstractItemView>
#include <QPainter>
#include <QWheelEvent>

namespace quillo {

namespace {
constexpr qreal cornerRadius = 6;
constexpr int controlHeight = 28;
constexpr QMargins titleMargins{10, 0, 30, 0};
constexpr int chevronSize = 12;

/// Room for the margins that the style gives the entries of the open list.
constexpr int listExtraWidth = 24;
} // namespace

Picker::Picker(const QString& title, std::function<void(int index)> onChoose) {
    setAccessibleName(title);
    setFont(systemFont(13));
    setIconSize({13, 13});
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setFocusPolicy(Qt::TabFocus);
    connect(this, &QComboBox::activated, this, std::move(onChoose));
}

void Picker::setEntries(const std::vector<Text>& entries, int selectedIndex) {
    // Equal entries keep their items, so a call that only moves the selection neither rebuilds the
    // list nor lays out again.
    if (entries != entries_) {
        entries_ = entries;
        clear();
        for (const Text& entry : entries_)
            addEntry(entry);
        view()->setMinimumWidth(sizeHint().width() + listExtraWidth);
        updateGeometry();
    }
    setCurrentIndex(selectedIndex);
}

void Picker::addEntry(const Text& entry) {
    // A list item has a separate place for its icon, so the first character, where the symbol
    // stands, is cut from the string.
    if (entry.symbols().empty())
        addItem(entry.string());
    else
        addItem(symbolIcon(entry.symbols().front().symbol), entry.string().mid(1).trimmed());
    setItemData(count() - 1, entry.spoken(), Qt::AccessibleTextRole);
}

void Picker::setTint(Color tint) {
    if (std::exchange(tint_, tint) != tint)
        update();
}

QSize Picker::sizeHint() const {
    int widest = 0;
    for (const Text& entry : entries_)
        widest = std::max(widest, TextBlock(entry, {font()}).size().width());
    // The right margin of 30 holds the chevron, which starts 20 from the edge, and a gap of 10. A
    // widest entry of 80 gives 120 by 28.
    return QSize(widest, controlHeight).grownBy(titleMargins);
}

void Picker::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPainterPath shape = continuousRect(rect(), cornerRadius);
    painter.fillPath(shape, Color::controlBackground.in(palette()));
    strokeInside(painter, rect(), cornerRadius, Color::separator.in(palette()));
    // The index is -1 while nothing is selected, and then no title is drawn.
    if (currentIndex() >= 0) {
        TextBlock(entries_[currentIndex()], {font()})
            .draw(painter, rect().marginsRemoved(titleMargins), Color::primary.in(palette()));
    }
    drawSymbol(painter, Symbol::chevronUpChevronDown,
               QRectF(width() - chevronSize - 8, 0, chevronSize, height()), Color::secondary.in(palette()));
    // Painted after the title and chevron so that it covers them, but before the focus ring, which
    // keeps its own colour.
    painter.fillPath(shape, tint_.in(palette()));
    drawFocusRing(painter, *this, cornerRadius);
}

void Picker::wheelEvent(QWheelEvent* event) {
    // Scrolling a window past the picker must not change a setting.
    event->ignore();
}

} // namespace quillo
