#include "settings/FittedView.h"

#include <QEvent>
#include <QLayout>
#include <QScreen>

namespace quillo {

int fittedHeight(std::optional<int> contentHeight, std::optional<int> availableHeight) {
    const int content = contentHeight.value_or(640);
    return std::max(360, availableHeight ? std::min(*availableHeight - 60, content) : content);
}

FittedView::FittedView(int width) : page_(new QWidget) {
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWidgetResizable(true);
    setFixedSize(width, windowHeight());

    // The page keeps the full width inside a holder that gives way to the scroll bar. The bar then lies in
    // the page's margin, and its coming and going never wraps a line differently.
    setWidget(new QWidget);
    page_->setParent(widget());
    page_->setFixedWidth(width);
}

int FittedView::windowHeight() const {
    const QScreen* current = screen();
    return fittedHeight(contentHeight_,
                        current ? std::optional(current->availableGeometry().height()) : std::nullopt);
}

void FittedView::setContent(QLayout* content) {
    content->setSizeConstraint(QLayout::SetNoConstraint);
    page_->setLayout(content);
    page_->installEventFilter(this);
    measure();
}

bool FittedView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == page_ && event->type() == QEvent::LayoutRequest)
        measure();
    return QScrollArea::eventFilter(watched, event);
}

void FittedView::showEvent(QShowEvent* event) {
    // Only now is it certain which screen the window is on.
    measure();
    QScrollArea::showEvent(event);
}

void FittedView::measure() {
    const int height = page_->heightForWidth(page_->width());
    const bool hasChanged = std::exchange(contentHeight_, height) != height;
    page_->resize(page_->width(), height);
    widget()->setMinimumHeight(height);
    setFixedHeight(windowHeight());
    setVerticalScrollBarPolicy(height > windowHeight() ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    if (hasChanged)
        contentHeightChanged();
}

} // namespace quillo
