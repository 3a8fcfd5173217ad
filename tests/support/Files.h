#pragma once

#include <QByteArray>
#include <QString>

namespace quillo::test {

/// Both throw when they fail. Writing makes the folders above the file too.
QByteArray readFile(const QString& path);
void writeFile(const QString& path, const QByteArray& contents);

} // namespace quillo::test
