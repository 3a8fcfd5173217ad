/*
 * Sends each line through Qt's warning channel, prefixed with its source.
 */
#include "base/Log.h"

#include <QtGlobal>

namespace quillo {

void logLine(const QString& text, const char* source) {
    qWarning("%s: %s", source, qUtf8Printable(text));
}

} // namespace quillo
