#include "onboarding/art/Mocks.h"

#include "base/Time.h"
#include "base/Translate.h"
#include "hud/components/AppIconView.h"
#include "hud/components/AppName.h"
#include "hud/components/Fonts.h"
#include "hud/components/Label.h"
#include "hud/components/Stacks.h"
#include "hud/components/Switch.h"
#include "onboarding/art/ArtParts.h"

#include <QPainter>

namespace quillo {
namespace {

constexpr QSize switchSize{32, 18};
constexpr int iconSize = 22;
constexpr qreal placeholderOpacity = 0.35;

/// Slides on, off, on, off and on, resting before each slide, each time it comes on screen.
class SlidingSwitch : public Drawing {
public:
    explicit SlidingSwitch(Motion motion)
        : Drawing(switchSize,
                  [this](QPainter& painter, const QRectF& rect, const QPalette& palette) {
                      drawSwitch(painter, rect, position_, palette);
                  }),
          motion_(motion) {
        slides_.setStartValue(0.0);
        slides_.setEndValue(qreal(slideCount));
        slides_.setDuration(static_cast<int>((2 * slideCount * slideTime).count()));
        connect(&slides_, &QVariantAnimation::valueChanged, this, [this](const QVariant& slides) {
            const qreal position = positionAfter(slides.toReal());
            if (std::exchange(position_, position) != position)
                update();
        });
    }

protected:
    void showEvent(QShowEvent*) override {
        position_ = motion_ == Motion::reduced ? 1 : 0;
        if (motion_ == Motion::full)
            slides_.start();
    }

    void hideEvent(QHideEvent*) override { slides_.stop(); }

private:
    static constexpr int slideCount = 5;
    static constexpr auto slideTime = 600ms; ///< And as long a rest.

    static qreal positionAfter(qreal slides) {
        const int finished = static_cast<int>(slides);
        const qreal moved = std::max(0.0, 2 * (slides - finished) - 1);
        const qreal eased = QEasingCurve(QEasingCurve::InOutQuad).valueForProgress(moved);
        return finished % 2 == 0 ? eased : 1 - eased;
    }

    const Motion motion_;
    qreal position_ = 0;
    QVariantAnimation slides_;
};

QBoxLayout* listRow(QWidget* icon, Label* name, QWidget* toggle) {
    return padded(hstack(10, {icon, name->keepWidth(), Spacer{}, toggle}), 0, 8);
}

QBoxLayout* placeholderRow(qreal switchPosition) {
    constexpr Color faded = Color::primary.opacity(placeholderOpacity);
    auto* toggle =
        new Drawing(switchSize, [=](QPainter& painter, const QRectF& rect, const QPalette& palette) {
            drawSwitch(painter, rect, switchPosition, palette);
            // Veiled afterwards: drawn translucent, the track would show through the knob.
            painter.fillRect(rect, Color::windowBackground.opacity(1 - placeholderOpacity).in(palette));
        });
    return listRow(new SymbolView(Symbol::appDashed, iconSize, faded),
                   new Label(tr("其他 App"), systemFont(13), faded), toggle);
}

} // namespace

QWidget* privacyListMock(const PrivacyListMock& list) {
    auto* heading =
        new Label(tr("隐私与安全性 › ") + list.pane, systemFont(12, QFont::DemiBold), Color::secondary);
    heading->setContentsMargins(0, 0, 0, 10);
    QBoxLayout* ownRow =
        listRow(new AppIconView(iconSize), new Label(appDisplayName(), systemFont(13, QFont::DemiBold)),
                new SlidingSwitch(list.motion));
    QBoxLayout* content =
        vstack(0, {heading, placeholderRow(1), new Divider, ownRow, new Divider, placeholderRow(0)});

    Card* card = raisedCard(padded(content, 20), 16, Elevation::card);
    card->setFixedWidth(300);
    return card;
}

QWidget* restrictedMock() {
    auto* title = new Label(tr("麦克风受限制"), systemFont(14, QFont::DemiBold));
    auto* detail = new Label(tr("由「屏幕使用时间」或单位的设备管理统一控制，需要管理员放开"), systemFont(12),
                             Color::secondary);
    auto* shield = new SymbolView(Symbol::lockShieldFill, 40, Color::secondary);
    QBoxLayout* content = vstack(12, {shield, title->setCentered(), detail->setCentered()}, Qt::AlignHCenter);

    Card* card = raisedCard(padded(content, 24), 16, Elevation::card);
    card->setFixedWidth(280);
    return card;
}

} // namespace quillo
