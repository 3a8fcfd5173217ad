#pragma once

#include <QColor>

class QPalette;

namespace quillo {

/// A colour that is looked up each time it is painted, so that it follows the light or dark appearance:
/// `Color::primary.opacity(0.04).in(palette())`.
class Color {
public:
    static const Color primary, secondary, tertiary, accent;
    static const Color windowBackground, controlBackground, textBackground, separator;
    static const Color blue, green, orange, red, clear;

    /// The same colour in both appearances.
    constexpr Color(const QColor& fixed) : fixed_(fixed) {}

    /// This colour with its opacity multiplied.
    constexpr Color opacity(qreal factor) const {
        Color result = *this;
        result.opacity_ *= factor;
        return result;
    }

    QColor in(const QPalette& palette) const;

    bool operator==(const Color&) const = default;

private:
    enum class Role { fixed, label, accent, window, control, text, blue, green, orange, red };

    constexpr Color(Role role, qreal opacity = 1) : role_(role), opacity_(opacity) {}

    QColor opaqueIn(const QPalette& palette) const;

    Role role_ = Role::fixed;
    QColor fixed_;
    qreal opacity_ = 1;
};

inline constexpr Color Color::primary{Role::label};
inline constexpr Color Color::secondary{Role::label, 0.62};
inline constexpr Color Color::tertiary{Role::label, 0.34};
inline constexpr Color Color::separator{Role::label, 0.13};
inline constexpr Color Color::clear{Role::label, 0};
inline constexpr Color Color::accent{Role::accent};
inline constexpr Color Color::windowBackground{Role::window};
inline constexpr Color Color::controlBackground{Role::control};
inline constexpr Color Color::textBackground{Role::text};
inline constexpr Color Color::blue{Role::blue};
inline constexpr Color Color::green{Role::green};
inline constexpr Color Color::orange{Role::orange};
inline constexpr Color Color::red{Role::red};

bool isDark(const QPalette& palette);

} // namespace quillo
