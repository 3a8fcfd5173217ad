#pragma once

#include <QScrollArea>

#include <optional>

namespace quillo {

/// As tall as the content, but 60 short of the screen's available height at most and 360 at least.
/// Content that has not been measured counts as 640.
int fittedHeight(std::optional<int> contentHeight, std::optional<int> availableHeight);

/// A window's content at a fixed width. It fixes its own height by `fittedHeight`, follows its content as
/// that grows and shrinks, and scrolls when the screen is too low for it.
class FittedView : public QScrollArea {
public:
    int windowHeight() const;
    std::optional<int> contentHeight() const { return contentHeight_; }

    /// All of the content, also what is scrolled out of sight.
    QWidget& page() { return *page_; }

    QSize sizeHint() const override { return {width(), windowHeight()}; }

protected:
    explicit FittedView(int width);

    /// Measures at once. To be called once.
    void setContent(QLayout* content);

    /// After the view has taken its new size.
    virtual void contentHeightChanged() {}

    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void measure();

    QWidget* const page_;
    std::optional<int> contentHeight_;
};

} // namespace quillo
