/*
 * Shows in one row what the dictation overlay is doing. The row holds a symbol, a meter, a spinner
 * and a text from the start, and refresh() decides which of them are visible and what they say,
 * from the mode, the live text, the hotkey and the practice text. Levels take a shorter path: they
 * only repaint the meter. A change of mode also cross-fades the strip.
 */
#include "onboarding/art/LiveDictationStrip.h"

#include "hud/HUDColors.h"
#include "hud/components/Accessibility.h"
#include "hud/components/Fonts.h"
#include "hud/components/Label.h"
#include "hud/components/Stacks.h"
#include "onboarding/art/ArtParts.h"
#include "onboarding/content/PracticeContent.h"

#include <QPainter>

namespace quillo {
namespace {

constexpr int spacing = 8;
constexpr auto modeChangeTime = 150ms;

/// A red dot, and a bar for each of the overlay's recent levels.
QWidget* makeMeter(const HUDModel& hud) {
    constexpr int dotSize = 7;
    constexpr int barWidth = 3;
    constexpr int barSpacing = 2;
    // One gap fewer than there are bars: 10 levels would take 10 * 5 - 2 = 48.
    constexpr int barsWidth = std::tuple_size_v<HUDModel::Levels> * (barWidth + barSpacing) - barSpacing;
    // Holds the model by reference and reads the levels at each painting, so update() is enough to
    // show new ones.
    const auto paint = [&hud](QPainter& painter, const QRectF& rect, const QPalette& palette) {
        const auto centered = [&](qreal left, qreal width, qreal height) {
            return capsule({left, (rect.height() - height) / 2, width, height});
        };
        painter.fillPath(centered(0, dotSize, dotSize), Color::red.in(palette));
        qreal left = dotSize + spacing;
        for (const double level : hud.levels.get()) {
            // A level of 0 still leaves a dot 3 high, and a level of 1 gives 21, just within the
            // widget's height of 22.
            painter.fillPath(centered(left, barWidth, level * 18 + 3), hudAccentBlue);
            left += barWidth + barSpacing;
        }
    };
    return new Drawing({dotSize + spacing + barsWidth, 22}, paint);
}

/// A wheel of spokes whose darkest one goes round while it is on screen, also under reduced motion: standing
/// still, it would look as if the recognition hung.
class Spinner : public QWidget {
public:
    Spinner() {
        setFixedSize(16, 16);
        turn_.setStartValue(0);
        // As an integer the value jumps from spoke to spoke, one every 100 ms. The end value of 8
        // turns the wheel by 360 degrees and so looks the same as 0, which makes the loop
        // seamless.
        turn_.setEndValue(spokeCount);
        turn_.setDuration(static_cast<int>(turnTime.count()));
        turn_.setLoopCount(-1);
        connect(&turn_, &QVariantAnimation::valueChanged, this, [this] { update(); });
    }

protected:
    // Tied to visibility, so that no timer runs and nothing is repainted while refresh() keeps the
    // spinner hidden.
    void showEvent(QShowEvent*) override { turn_.start(); }
    void hideEvent(QHideEvent*) override { turn_.stop(); }

    void paintEvent(QPaintEvent*) override {
        constexpr qreal spokeAngle = 360.0 / spokeCount;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.translate(QRectF(rect()).center());
        // Turns the darkest spoke, of age 0, to its current place. The loop then goes backwards
        // from it, so the older, paler spokes trail behind the clockwise motion.
        painter.rotate(turn_.currentValue().toInt() * spokeAngle);
        for (int age = 0; age < spokeCount; ++age) {
            // From 1 at age 0 down to about 0.26 at age 7, so even the palest spoke stays visible.
            const Color color = Color::secondary.opacity(1 - 0.85 * age / spokeCount);
            // Upright above the centre, from 7.5 to 3 away from it: within the widget's half width
            // of 8, with a hole in the middle.
            painter.fillPath(capsule({-0.9, -7.5, 1.8, 4.5}), color.in(palette()));
            painter.rotate(-spokeAngle);
        }
    }

private:
    static constexpr int spokeCount = 8;
    static constexpr auto turnTime = 800ms;

    QVariantAnimation turn_{this};
};

} // namespace

LiveDictationStrip::LiveDictationStrip(const HUDModel& hud, const Published<HotkeyChoice>& hotkey,
                                       const Published<QString>& practice, Motion motion)
    : Card(padded(hstack(spacing, {}), 10, 4), 8),
      hud_(hud),
      hotkey_(hotkey),
      practice_(practice),
      symbol_(new SymbolView(Symbol::mic, 13)),
      meter_(makeMeter(hud)),
      spinner_(new Spinner),
      text_(new Label({}, systemFont(13))) {
    // The cast relies on the base having been given a box layout; replace the one and the other
    // must follow.
    auto& row = static_cast<QBoxLayout&>(*layout());
    for (QWidget* item : std::initializer_list<QWidget*>{symbol_, meter_, spinner_, text_})
        append(row, item);
    row.setStretchFactor(text_, 1);
    // With the padding, the 30 points that the meter needs: the strip keeps its height from state to state.
    row.addStrut(meter_->height());
    // A screen reader gets the whole strip as one item, under the name that refresh() sets.
    ignoreAccessibleChildren(*this);

    const auto refreshing = [this](const auto&) { refresh(); };
    subscriptions_.push_back(hud.mode.onChange([this, motion](const HUDModel::Mode&) {
        // Comes before refresh(), while the strip still shows the old mode.
        crossFade(*this, {motion, modeChangeTime, QEasingCurve::OutQuad});
        refresh();
    }));
    // Levels change many times a second, and a full refresh would set texts and visibility again
    // each time for nothing.
    subscriptions_.push_back(hud.levels.onChange([this](const HUDModel::Levels&) { meter_->update(); }));
    subscriptions_.push_back(hud.liveText.onChange(refreshing));
    subscriptions_.push_back(hotkey.onChange(refreshing));
    subscriptions_.push_back(practice.onChange(refreshing));
    refresh();
}

void LiveDictationStrip::refresh() {
    const StripContent content = stripContent(hud_, hotkey_.get(), practice_.get());
    const bool isRecording = hud_.mode.get() == HUDModel::Mode::recording;
    // Without a symbol the old one stays set, which does no harm, as the view is hidden below.
    if (content.symbol)
        symbol_->setSymbol(*content.symbol);
    symbol_->setColor(content.symbolColor);
    symbol_->setVisible(content.symbol.has_value());
    // The meter and the spinner belong to different modes, so at most one of them is visible.
    meter_->setVisible(isRecording);
    spinner_->setVisible(hud_.mode.get() == HUDModel::Mode::transcribing);

    text_->setText(content.text);
    text_->setColor(content.textColor);
    // Of the live text, the newest words matter.
    text_->setLineLimit(isRecording ? 1 : 2, isRecording ? Qt::ElideLeft : Qt::ElideRight);
    setFill(content.tint.opacity(0.08));
    setAccessibleName(content.accessibilityLabel);
}

} // namespace quillo
