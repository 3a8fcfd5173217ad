#include "hud/components/Color.h"

#include <QPalette>

namespace quillo {

QColor Color::in(const QPalette& palette) const {
    QColor color = opaqueIn(palette);
    color.setAlphaF(static_cast<float>(color.alphaF() * opacity_));
    return color;
}

QColor Color::opaqueIn(const QPalette& palette) const {
    // Always the active group: the components draw their own disabled look.
    const auto role = [&](QPalette::ColorRole name) { return palette.color(QPalette::Active, name); };
    // The light variants are deep enough to be read as small text on a pale window.
    const auto pick = [&](QRgb light, QRgb dark) { return QColor(isDark(palette) ? dark : light); };
    switch (role_) {
    case Role::fixed: break;
    case Role::label: return role(QPalette::WindowText);
    case Role::accent: return role(QPalette::Link);
    case Role::window: return role(QPalette::Window);
    case Role::control: return role(QPalette::Button);
    case Role::text: return role(QPalette::Base);
    case Role::blue: return pick(0x1677f5, 0x2a87ff);
    case Role::green: return pick(0x1c9447, 0x3dd068);
    case Role::orange: return pick(0xc96a00, 0xffa629);
    case Role::red: return pick(0xdc3030, 0xff6961);
    }
    return fixed_;
}

bool isDark(const QPalette& palette) {
    return palette.color(QPalette::Active, QPalette::Window).lightness() <
           palette.color(QPalette::Active, QPalette::WindowText).lightness();
}

} // namespace quillo
