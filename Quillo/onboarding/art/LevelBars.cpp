/*
 * Draws a level as a row of bars that light up from the left. Each new level is turned into a
 * number of lit bars, a tween glides to that number, and painting reads the tween, so a bar can be
 * partly lit on the way.
 */
#include "onboarding/art/LevelBars.h"

#include "base/Time.h"
#include "hud/HUDColors.h"
#include "hud/components/Stacks.h"
#include "onboarding/art/ArtParts.h"
#include "onboarding/content/ArtContent.h"

#include <QPainter>

namespace quillo {
namespace {

constexpr QSize barSize{8, 30};
constexpr int barSpacing = 8;
constexpr int barPitch = barSize.width() + barSpacing;
constexpr auto glideTime = 80ms;

class LevelBars : public QWidget {
public:
    LevelBars(const Published<float>& level, int count, Motion motion)
        : count_(count),
          lit_(*this, {motion, glideTime, QEasingCurve::OutQuad}),
          subscription_(level.onChange([this](float value) { lit_.moveTo(litBarCount(value, count_)); })) {
        // The last bar has no gap after it: 10 bars take 10 * 16 - 8 = 152.
        setFixedSize(count * barPitch - barSpacing, barSize.height());
        lit_.moveTo(litBarCount(level.get(), count));
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        for (int index = 0; index < count_; ++index) {
            const QPainterPath bar = capsule(QRect(QPoint(index * barPitch, 0), barSize));
            // With 2.4 bars lit, bars 0 and 1 get a glow of 1, bar 2 gets 0.4, and the rest get 0.
            const qreal glow = std::clamp(lit_.value() - index, 0.0, 1.0);
            // The grey fades as the blue comes in, so a fully lit bar has no grey beneath it.
            painter.fillPath(bar, Color::primary.opacity(0.08 * (1 - glow)).in(palette()));
            painter.fillPath(bar, Color(hudAccentBlue).opacity(glow).in(palette()));
        }
    }

private:
    const int count_;
    // Must stay declared before the subscription, whose callback moves it.
    Tween lit_;
    const Cancellable subscription_;
};

} // namespace

QWidget* levelBars(const Published<float>& level, int count, Motion motion) {
    return raisedCard(padded(hstack(0, {new LevelBars(level, count, motion)}), 22, 18), 12, Elevation::card);
}

} // namespace quillo
