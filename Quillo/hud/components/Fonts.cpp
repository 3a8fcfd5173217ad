#include "hud/components/Fonts.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QStringList>

namespace quillo {

namespace {

int pixelSize(const QFont& font) {
    return font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
}

bool hasDigitsOfOneWidth(const QFont& font) {
    const QFontMetricsF metrics(font);
    const qreal zero = metrics.horizontalAdvance(u'0');
    for (char16_t digit = u'1'; digit <= u'9'; ++digit) {
        if (metrics.horizontalAdvance(QChar(digit)) != zero)
            return false;
    }
    return true;
}

} // namespace

QFont systemFont(int pixelSize, QFont::Weight weight) {
    // Named outright: left to the locale, a desktop in English picks Japanese forms for Han characters.
    static const QStringList families{"Noto Sans CJK SC", "Noto Sans SC", "Source Han Sans SC", "sans-serif"};
    QFont font(families);
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    // Text then has the same width at every scale.
    font.setHintingPreference(QFont::PreferVerticalHinting);
    return font;
}

QFont monospacedDigitFont(int pixelSize, QFont::Weight weight) {
    QFont font = systemFont(pixelSize, weight);
    if (!hasDigitsOfOneWidth(font))
        font.setFamilies({"Noto Sans Mono CJK SC", "monospace"});
    return font;
}

int lineHeight(const QFont& font) {
    return qRound(pixelSize(font) * 1.33);
}

qreal baselineOffset(const QFont& font) {
    // A Han character stands 0.88 em above the baseline and 0.12 em below it.
    return pixelSize(font) * 0.38;
}

} // namespace quillo
