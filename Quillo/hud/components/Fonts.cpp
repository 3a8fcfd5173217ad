#include "hud/components/Fonts.h"

#include <QFontInfo>
#include <QStringList>

namespace quillo {

namespace {

int pixelSize(const QFont& font) {
    return font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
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

int lineHeight(const QFont& font) {
    return qRound(pixelSize(font) * 1.33);
}

qreal baselineOffset(const QFont& font) {
    // A Han character stands 0.88 em above the baseline and 0.12 em below it.
    return pixelSize(font) * 0.38;
}

} // namespace quillo
