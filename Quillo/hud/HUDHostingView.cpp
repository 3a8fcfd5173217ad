/*
 * Shows the model in a frameless window that takes no input. A change of the model refreshes the
 * accessible name, restarts the clock tick and asks for a repaint, and each paint builds a fresh
 * view for the current time. The size hint, the mask and the painting all come from such views, so
 * they agree on where the card lies.
 */
#include "hud/HUDHostingView.h"

#include "hud/HUDView.h"

#include <QPainter>

namespace quillo {

HUDHostingView::HUDHostingView(const HUDModel& model, Scheduler& scheduler)
    // No window manager gets a say, so none can give it the focus, a frame or a place in the task bar.
    : QWidget(nullptr, Qt::ToolTip | Qt::BypassWindowManagerHint | Qt::FramelessWindowHint |
                           Qt::NoDropShadowWindowHint | Qt::WindowStaysOnTopHint |
                           Qt::WindowDoesNotAcceptFocus | Qt::WindowTransparentForInput),
      model_(model),
      scheduler_(scheduler),
      subscription_(model.changed.connect([this] { modelChanged(); })) {
    setWindowTitle("Quillo HUD");
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_ShowWithoutActivating);
    // Sets the first name and tick, since no change has been signalled yet.
    modelChanged();
}

void HUDHostingView::warmUp() {
    if (std::exchange(isWarm_, true))
        return;
    // Makes the native window without showing it.
    create();

    // Drawing loads the fonts, the padlock and the blur of the shadows.
    HUDModel sample;
    sample.mode.set({HUDModel::Mode::recording});
    sample.recordingStartedAt.set(scheduler_.now());
    // The first pass draws an unlocked recording without text, the second adds the padlock and a
    // line of Chinese text.
    for (const bool isUnderWay : {false, true}) {
        sample.locked.set(isUnderWay);
        sample.liveText.set(isUnderWay ? "你好" : "");
        const QSize size = HUDView(sample, scheduler_.now()).fittingSize().toSize();
        // Sized in device pixels: at a ratio of 2, a 100-point width takes 200 pixels. Setting the
        // ratio on the image lets the drawing code go on counting in points.
        QImage image(size * devicePixelRatio(), QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(devicePixelRatio());
        image.fill(Qt::transparent);
        QPainter painter(&image);
        draw(painter, sample, {QPoint(), size});
    }
}

void HUDHostingView::place(const QRect& frame, Margin margin) {
    if (geometry() != frame)
        setGeometry(frame);
    // The margin decides whether shadows are drawn, so a change needs a repaint even if the frame
    // stays the same.
    if (std::exchange(margin_, margin) != margin)
        update();
    // Taken after the geometry is set, because the card is centred in the window's current
    // rectangle. An empty region removes an earlier mask.
    setMask(margin == Margin::cutAway ? HUDView(model_, scheduler_.now()).background(rect()).region()
                                      : QRegion());
}

QSize HUDHostingView::sizeHint() const {
    return HUDView(model_, scheduler_.now()).fittingSize().toSize();
}

void HUDHostingView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    draw(painter, model_, rect());
}

void HUDHostingView::modelChanged() {
    // The model also signals each new level, which mostly leaves the name as it was.
    if (const QString text = accessibilityText(model_); text != accessibleName())
        setAccessibleName(text);
    scheduleClockTick();
    update();
}

void HUDHostingView::scheduleClockTick() {
    clockTick_.cancel();
    const auto& startedAt = model_.recordingStartedAt.get();
    if (model_.mode.get() != HUDModel::Mode::recording || !startedAt)
        return;
    // Waits for the next whole second of the recording: at 3.4 s elapsed the tick comes after 0.6
    // s. Each tick sets the next, so delays do not add up.
    clockTick_ = scheduler_.after(1s - (scheduler_.now() - *startedAt) % 1s, [this] {
        scheduleClockTick();
        update();
    });
}

void HUDHostingView::draw(QPainter& painter, const HUDModel& model, const QRect& bounds) const {
    const HUDView view(model, scheduler_.now());
    const HUDBackground background = view.background(bounds);
    painter.setRenderHint(QPainter::Antialiasing);
    if (margin_ == Margin::translucent)
        background.drawShadows(painter);
    background.draw(painter);
    view.drawContent(painter, bounds);
}

} // namespace quillo
