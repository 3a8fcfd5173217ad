#pragma once

#include "base/Scheduler.h"
#include "base/Signal.h"
#include "platform/Platform.h"

#include <QRect>

#include <optional>

class QWidget;

namespace quillo {

/// The motion that points the user at the status item: at most one ring and one flight at a time.
class MenuBarCues {
public:
    /// Where the status item is on screen; none when that cannot be told.
    using Locator = std::function<std::optional<QRect>()>;

    MenuBarCues(const Platform& platform, Locator statusItemScreenFrame);
    ~MenuBarCues();

    void pulseStatusItem(const QRect& itemFrame);

    /// Closes the window and flies its picture into the status item. Where there can be no flight the
    /// completion runs at once; while another flight runs, it is dropped.
    void fly(QWidget& window, const Task& closeWindow, Task completion);

    bool isFlying() const { return flyingGhost_ != nullptr; }

    Signal<> flightEnded;

private:
    bool canFly(const QWidget& window, const QRect& itemFrame) const;
    void finishFlight();

    const Platform platform_;
    const Locator statusItemScreenFrame_;
    std::unique_ptr<QWidget> pulseWindow_;
    std::unique_ptr<QWidget> flyingGhost_;
    Task flightDone_;
    Cancellable pulseEnd_;
    Cancellable flightEnd_;
    Cancellable delayedCompletion_;
};

} // namespace quillo
