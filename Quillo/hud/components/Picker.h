#pragma once

#include "hud/components/Text.h"

#include <QComboBox>

#include <functional>
#include <vector>

namespace quillo {

/// A pop-up list as wide as its widest entry, whose title only a screen reader gets.
class Picker : public QComboBox {
public:
    /// `onChoose` hears the user, not `setEntries`.
    Picker(const QString& title, std::function<void(int index)> onChoose);

    /// A symbol may stand at the start of an entry.
    void setEntries(const std::vector<Text>& entries, int selectedIndex);

    /// Laid over the whole control.
    void setTint(Color tint);
    Color tint() const { return tint_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void addEntry(const Text& entry);

    std::vector<Text> entries_;
    Color tint_ = Color::clear;
};

} // namespace quillo
