#pragma once

#include "onboarding/views/Motion.h"

#include <QWidget>

namespace quillo {

/// Unrolls its content from the top, and rolls it up again. Closed, it is hidden.
class Disclosure : public QWidget {
public:
    Disclosure(QWidget* content, const Transition& transition);

    void setOpen(bool isOpen);

    QSize sizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    bool event(QEvent* event) override;

private:
    QWidget* const content_;
    Tween openness_;
};

} // namespace quillo
