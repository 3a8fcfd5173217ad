#pragma once

#include <QFont>

namespace quillo {

/// The font of all of Quillo's text, with Simplified Chinese glyph forms and digits of equal width.
/// Semibold is `QFont::DemiBold`.
QFont systemFont(int pixelSize, QFont::Weight weight = QFont::Normal);

/// The system font, or where its digits differ in width a monospaced one: for numbers that change in place.
QFont monospacedDigitFont(int pixelSize, QFont::Weight weight = QFont::Normal);

/// The height of one line. Chinese fonts declare far more room than their text needs.
int lineHeight(const QFont& font);

/// How far below the middle of a line its baseline lies.
qreal baselineOffset(const QFont& font);

} // namespace quillo
