#pragma once

#include "linux/x11/Connection.h"

#include <QRect>

namespace quillo::test {

/// Quillo's overlay as the user sees it on the test display, at scale 1.
class Overlay {
public:
    enum class Display { hidden, recording, handsFree, other };

    /// None while it is not on the screen.
    std::optional<QRect> frame() const;

    /// A recording counts only once its red dot has been painted.
    Display display() const;

    bool hasLiveText() const;

private:
    std::optional<xcb_window_t> window() const;
    bool isRed(QPoint point) const;

    const x11::Connection connection_;
};

} // namespace quillo::test
