/*
 * Looks texts up in one translation context, falling back to the source.
 */
#include "base/Translate.h"

#include <QCoreApplication>

namespace quillo {

QString tr(const char* text) {
    return QCoreApplication::translate("Quillo", text);
}

} // namespace quillo
