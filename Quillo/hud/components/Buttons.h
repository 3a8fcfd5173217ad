#pragma once

#include "hud/components/Symbol.h"

#include <QPushButton>

#include <functional>

namespace quillo {

using Action = std::function<void()>;

/// What the buttons share, and the base of any other that paints itself. A click leaves the keyboard focus
/// where it is; Tab reaches the button and Space presses it.
class Button : public QPushButton {
public:
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    Button(const QString& title, Action action);

    bool hitButton(const QPoint& position) const override { return rect().contains(position); }
};

enum class PillButtonStyle { primary, secondary };

class PillButton : public Button {
public:
    PillButton(const QString& title, PillButtonStyle style, Action action);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& position) const override;

private:
    const PillButtonStyle style_;
};

/// Text of 12 points in the accent colour.
class LinkButton : public Button {
public:
    LinkButton(const QString& title, Action action);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

/// A symbol of `size` points in the secondary colour, without a bezel. It may be given a fixed size.
class SymbolButton : public Button {
public:
    SymbolButton(Symbol symbol, int size, const QString& accessibilityLabel, Action action);

    void setSymbol(Symbol symbol, const QString& accessibilityLabel);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Symbol symbol_;
    const int size_;
};

} // namespace quillo
