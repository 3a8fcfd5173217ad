/*
 * Turns requests to show, hide or update the overlay into changes of the model and of a single
 * window, made on first use. The mode is written before the window is placed, because the window's
 * size is measured from the model. A pending hide is kept in one place, where a later show or hide
 * can cancel it.
 */
#include "hud/HUDController.h"

#include "base/Unicode.h"
#include "hud/HUDHostingView.h"
#include "hud/HUDPlacement.h"
#include "platform/WindowSystem.h"

#include <QScreen>

namespace quillo {
namespace {

using Mode = HUDModel::Mode;

constexpr std::size_t liveTextLength = 24;

QString endOf(const QString& text) {
    const auto all = characters(text);
    // A text of 30 characters loses its first 6 and becomes an ellipsis and the last 24.
    if (all.size() <= liveTextLength)
        return text;
    return u'…' + text.sliced(all[all.size() - liveTextLength].begin() - text.begin());
}

} // namespace

HUDController::HUDController(Scheduler& scheduler, WindowSystem& windowSystem)
    : scheduler_(scheduler), windowSystem_(windowSystem) {}

HUDController::~HUDController() = default;

void HUDController::warmUp() {
    panel().warmUp();
}

void HUDController::show(const Mode& mode) {
    // Otherwise the timer of an earlier notice could hide what is shown now.
    hideWork_.cancel();
    model_.mode.set(mode);
    position();
    panel().show();
    panel().raise();
    // Places the window once more from a later task, unless the mode has changed by then. The task
    // holds its own copy of the mode.
    scheduler_.post(lifetime_.guard([this, mode] { repositionIfModeUnchanged(mode); }));
}

void HUDController::hide() {
    hideWork_.cancel();
    model_.mode.set({Mode::hidden});
    // Hiding does not make a window that was never needed.
    if (panel_)
        panel_->hide();
}

void HUDController::scheduleHide(Duration delay) {
    hideWork_ = scheduler_.after(delay, [this] { hideTimerFired(); });
}

void HUDController::showNotice(const QString& text, Duration duration) {
    // The order matters: show cancels a pending hide, so the timer must be set after it.
    show({Mode::message, text});
    scheduleHide(duration);
}

void HUDController::showRecording(bool locked) {
    // Tested before show writes the new mode. Locking a running recording keeps its levels, text
    // and start time.
    if (!locked || model_.mode.get() != Mode::recording) {
        model_.levels.set(HUDModel::restingLevels());
        model_.liveText.set({});
        model_.recordingStartedAt.set(scheduler_.now());
    }
    model_.locked.set(locked);
    show({Mode::recording});
}

void HUDController::setLiveText(const QString& text) {
    if (model_.mode.get() != Mode::recording || !panel_)
        return;
    const QString shown = endOf(text.trimmed());
    // Compared before the assignment. Only a text line that appears or vanishes changes the
    // height; other edits need no new placement.
    const bool changesHeight = shown.isEmpty() != model_.liveText.get().isEmpty();
    model_.liveText.setIfChanged(shown);
    if (changesHeight)
        scheduler_.post(lifetime_.guard([this] { repositionIfRecording(); }));
}

HUDHostingView& HUDController::panel() {
    if (!panel_)
        panel_ = std::make_unique<HUDHostingView>(model_, scheduler_);
    return *panel_;
}

void HUDController::position() {
    const QScreen* screen = screenUnderMouse();
    if (!screen)
        return;
    // A compositor may come and go while Quillo runs.
    using Margin = HUDHostingView::Margin;
    panel().place(hudFrame(panel().sizeHint(), screen->availableGeometry()),
                  windowSystem_.isCompositing() ? Margin::translucent : Margin::cutAway);
}

void HUDController::repositionIfModeUnchanged(const Mode& mode) {
    // The comparison includes the text, so a second notice with other words counts as a change.
    if (model_.mode.get() == mode)
        position();
}

void HUDController::repositionIfRecording() {
    repositionIfModeUnchanged({Mode::recording});
}

void HUDController::hideTimerFired() {
    hide();
}

} // namespace quillo
