#pragma once

#include <QStringList>

namespace quillo::test {

/// That many different valid hotwords.
inline QStringList distinctHotwords(int count) {
    QStringList lines;
    for (int index = 0; index < count; ++index)
        lines.append("张" + QString(QChar(0x4E00 + index)));
    return lines;
}

} // namespace quillo::test
