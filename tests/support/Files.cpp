/*
 * Reads and writes whole files for tests, and turns a failed open or a short write into an
 * exception that names the path.
 */
#include "support/Files.h"

#include <QDir>

#include <stdexcept>

namespace quillo::test {

QByteArray readFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("Cannot read " + path.toStdString());
    return file.readAll();
}

void writeFile(const QString& path, const QByteArray& contents) {
    // A folder that cannot be made shows up as a failed open below.
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(contents) != contents.size())
        throw std::runtime_error("Cannot write " + path.toStdString());
}

} // namespace quillo::test
