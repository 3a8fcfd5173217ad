/*
 * Gives the whole application a style built on Fusion, a palette computed from one of two colour
 * schemes, a font and a window icon. installLook applies the current appearance once and hands
 * later changes to setAppearance, which builds a fresh palette and sets it application-wide.
 * Vertical scroll bars get their own geometry and drawing, both resting on knobRect, so that what
 * is painted and what the mouse can grab stay together.
 */
#include "hud/components/Look.h"

#include "hud/components/AppIconView.h"
#include "hud/components/Color.h"
#include "hud/components/Fonts.h"

#include <QApplication>
#include <QIcon>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOptionSlider>

namespace quillo {

namespace {

// The schemes below fill these fields by position, so the order matters. QColor ignores the
// missing alpha byte and makes the colours opaque.
struct Scheme {
    QRgb window, label, control, text, accent, selection;
};

constexpr Scheme lightScheme{0xfbfbfc, 0x1c1d21, 0xffffff, 0xffffff, 0x2463eb, 0x2e6bf2};
constexpr Scheme darkScheme{0x232428, 0xececef, 0x38393f, 0x1a1b1e, 0x6ea3ff, 0x3b78f5};

QPalette makePalette(const Scheme& scheme) {
    QPalette palette{QColor(scheme.control), QColor(scheme.window)};
    palette.setColor(QPalette::Base, scheme.text);
    palette.setColor(QPalette::ToolTipBase, scheme.control);
    palette.setColor(QPalette::Link, scheme.accent);
    palette.setColor(QPalette::Highlight, scheme.selection);
    palette.setColor(QPalette::HighlightedText, Qt::white);
    for (const auto role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::ToolTipText}) {
        // Without a group this sets the role for disabled widgets too, so the disabled colour has
        // to come second or it would be overwritten.
        palette.setColor(role, scheme.label);
        palette.setColor(QPalette::Disabled, role, Color::secondary.in(palette));
    }
    palette.setColor(QPalette::PlaceholderText, Color::tertiary.in(palette));
    return palette;
}

/// Fusion with slim scroll bars that have neither arrows nor a groove.
class Style : public QProxyStyle {
public:
    Style() : QProxyStyle("Fusion") {}

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
        return metric == PM_ScrollBarExtent ? barWidth : QProxyStyle::pixelMetric(metric, option, widget);
    }

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* data) const override {
        return hint == SH_EtchDisabledText ? 0 : QProxyStyle::styleHint(hint, option, widget, data);
    }

    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget) const override {
        const QStyleOptionSlider* bar = verticalScrollBar(control, option);
        if (!bar)
            return QProxyStyle::subControlRect(control, option, part, widget);
        // Rectangle corners are inclusive, hence the steps of one pixel below. In a bar 200 high,
        // a knob 40 long at 50 covers rows 50 to 89, and the page areas 0 to 49 and 90 to 199.
        const QRect knob = knobRect(*bar);
        switch (part) {
        case SC_ScrollBarGroove: return bar->rect;
        case SC_ScrollBarSlider: return knob;
        case SC_ScrollBarSubPage: return {bar->rect.topLeft(), knob.topRight() - QPoint(0, 1)};
        case SC_ScrollBarAddPage: return {knob.bottomLeft() + QPoint(0, 1), bar->rect.bottomRight()};
        default: return {};
        }
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override {
        const QStyleOptionSlider* bar = verticalScrollBar(control, option);
        if (!bar)
            return QProxyStyle::drawComplexControl(control, option, painter, widget);
        const bool isActive = bar->state & (State_MouseOver | State_Sunken);
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(Qt::NoPen);
        painter->setBrush(Color::primary.opacity(isActive ? 0.45 : 0.25).in(bar->palette));
        // The inset of 3 leaves 6 of the 12 pixels across, so a radius of 3 rounds the ends fully.
        painter->drawRoundedRect(knobRect(*bar).adjusted(3, 3, -3, -3), 3, 3);
        painter->restore();
    }

private:
    static constexpr int barWidth = 12;
    static constexpr int shortestKnob = 32;

    // Null for horizontal bars and other controls, which the overrides then leave to Fusion.
    static const QStyleOptionSlider* verticalScrollBar(ComplexControl control, const QStyleOption* option) {
        const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
        return control == CC_ScrollBar && bar && bar->orientation == Qt::Vertical ? bar : nullptr;
    }

    // With a track of 300, a range of 0 to 900 and a page of 300, the share is 300 / 1200 and the
    // knob 75 long. It travels the other 225, so position 300 puts it at 75. A track shorter than
    // shortestKnob is filled, and the 1 prevents division by zero when range and page are empty.
    static QRect knobRect(const QStyleOptionSlider& bar) {
        const int track = bar.rect.height();
        const qreal visibleShare =
            qreal(bar.pageStep) / std::max(1, bar.maximum - bar.minimum + bar.pageStep);
        const int length = std::min(track, std::max(shortestKnob, qRound(track * visibleShare)));
        const int top = sliderPositionFromValue(bar.minimum, bar.maximum, bar.sliderPosition, track - length);
        return {bar.rect.left(), bar.rect.top() + top, bar.rect.width(), length};
    }
};

} // namespace

Cancellable installLook(const Published<Appearance>& appearance) {
    QApplication::setStyle(new Style);
    QApplication::setFont(systemFont(13));
    QApplication::setWindowIcon(applicationIcon());
    setAppearance(appearance.get());
    return appearance.onChange(setAppearance);
}

void setAppearance(Appearance appearance) {
    QApplication::setPalette(makePalette(appearance == Appearance::dark ? darkScheme : lightScheme));
}

} // namespace quillo
