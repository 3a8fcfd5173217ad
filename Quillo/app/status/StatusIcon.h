#pragma once

class QIcon;
class QPainter;

namespace quillo {

enum class StatusIconKind {
    normal,
    unavailable, ///< With a slash: the recognition engine has failed.
};

enum class StatusIconBacking {
    plain,
    highlighted, ///< On the accent colour, to catch the eye.
};

/// The side of the square that the icon is drawn in, in points.
inline constexpr int statusIconSide = 18;

/// The line drawing alone, in black.
void drawStatusIcon(QPainter& painter, StatusIconKind kind);

/// The drawing on a white shape of its own. A panel neither tints an icon nor tells its colour, and this one
/// reads as black lines on a light panel and as a white bubble on a dark one.
QIcon makeStatusIcon(StatusIconKind kind, StatusIconBacking backing = StatusIconBacking::plain);

} // namespace quillo
