/*
 * Runs a window's flight into the status item and the ring that follows it. An accepted flight
 * shows the ghost, closes the real window and ends in finishFlight(), reached through the
 * animation's arrival or a fallback timer. From there the ring starts, and the completion follows
 * after a delay.
 */
#include "app/cues/MenuBarCues.h"

#include "app/cues/FlyingGhost.h"
#include "app/cues/PulseRing.h"
#include "platform/Desktop.h"

#include <QScreen>

namespace quillo {
namespace {

constexpr auto ringLifetime = 2600ms;
constexpr auto longestFlight = 1200ms;
constexpr auto completionDelay = 800ms;

} // namespace

MenuBarCues::MenuBarCues(const Platform& platform, Locator statusItemScreenFrame)
    : platform_(platform), statusItemScreenFrame_(std::move(statusItemScreenFrame)) {}

MenuBarCues::~MenuBarCues() = default;

void MenuBarCues::pulseStatusItem(const QRect& itemFrame) {
    pulseWindow_ = std::make_unique<PulseRing>(platform_.windowSystem, itemFrame);
    pulseWindow_->show();
    pulseEnd_ = platform_.scheduler.after(ringLifetime, [this] { pulseWindow_.reset(); });
}

void MenuBarCues::fly(QWidget& window, const Task& closeWindow, Task completion) {
    if (isFlying()) {
        closeWindow();
        return;
    }
    const auto itemFrame = statusItemScreenFrame_();
    if (!itemFrame || !canFly(window, *itemFrame)) {
        closeWindow();
        completion();
        return;
    }
    const auto finishAfter = [this](Duration delay) {
        flightEnd_ = platform_.scheduler.after(delay, [this] { finishFlight(); });
    };
    // Grabs the window's picture, so it must come before closeWindow(). Arrival is put off to a
    // later turn, as finishFlight() deletes the ghost whose animation is still signalling.
    flyingGhost_ = std::make_unique<FlyingGhost>(platform_.windowSystem, window, *itemFrame,
                                                 [finishAfter] { finishAfter(0s); });
    flightDone_ = std::move(completion);
    flyingGhost_->show();
    closeWindow();
    // Leaves 300 ms beyond the 900 ms flight in case the arrival is not reported.
    finishAfter(longestFlight);
}

bool MenuBarCues::canFly(const QWidget& window, const QRect& itemFrame) const {
    return window.screen() && window.screen()->geometry().intersects(itemFrame) &&
           !platform_.desktop.prefersReducedMotion();
}

void MenuBarCues::finishFlight() {
    // Cleared before the signal, so its listeners already see isFlying() as false.
    flyingGhost_.reset();
    flightEnded.send();
    Task completion = std::exchange(flightDone_, nullptr);
    // Asks for the frame again, as the item may have moved or gone during the flight; without one
    // there is no ring to wait for.
    if (const auto itemFrame = statusItemScreenFrame_()) {
        pulseStatusItem(*itemFrame);
        delayedCompletion_ = platform_.scheduler.after(completionDelay, std::move(completion));
    } else {
        completion();
    }
}

} // namespace quillo
