#pragma once

#include <QBrush>

#include <array>
#include <span>

namespace quillo {

/// An opaque sRGB colour from components between 0 and 1.
constexpr QColor rgbColor(double red, double green, double blue) {
    const auto channel = [](double part) { return static_cast<ushort>(qRound(part * 0xFFFF)); };
    return QColor(QColor::Rgb, 0xFFFF, channel(red), channel(green), channel(blue));
}

inline constexpr QColor hudAccentTeal = rgbColor(0.2, 0.78, 0.85);
inline constexpr QColor hudAccentBlue = rgbColor(0.18, 0.42, 0.95);
inline constexpr QColor hudAccentPurple = rgbColor(0.56, 0.4, 0.98);

inline constexpr std::array flowRingPalette{hudAccentTeal, hudAccentBlue, hudAccentPurple, hudAccentBlue,
                                            hudAccentTeal};

QColor withOpacity(QColor color, double opacity);

/// The stops of a gradient that runs through the colours at equal distances.
QGradientStops evenStops(std::span<const QColor> colors);

} // namespace quillo
