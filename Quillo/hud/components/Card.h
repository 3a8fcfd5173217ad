#pragma once

#include "hud/components/Color.h"
#include "hud/components/Shapes.h"

#include <QPointer>
#include <QWidget>

class QBoxLayout;

namespace quillo {

/// Content on a rounded rectangle. The layout's margins are its padding.
class Card : public QWidget {
public:
    explicit Card(QLayout* content, qreal cornerRadius = 14, Color fill = Color::primary.opacity(0.04));
    ~Card() override;

    void setFill(Color fill);

    /// A line of 1 point along the inside of the edge.
    void setBorder(Color border);

    /// The shadow takes no room in a layout; it shows as far as the parent widget reaches.
    Card* setShadow(const Shadow& shadow);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const qreal cornerRadius_;
    Color fill_;
    Color border_ = Color::clear;
    QPointer<QWidget> shadow_;
};

/// The usual card: as wide as it may be, with a margin of 16 around its content.
Card* cardBackground(QBoxLayout* content);

/// A horizontal hairline, `inset` short of both ends.
class Divider : public QWidget {
public:
    explicit Divider(int inset = 0);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const int inset_;
};

} // namespace quillo
