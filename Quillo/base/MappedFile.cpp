/*
 * Opens and maps a file in one step, passing on Qt's error text on failure. The shared QFile keeps
 * the mapping alive until the last copy goes.
 */
#include "base/MappedFile.h"

#include <QFile>

namespace quillo {

Result<MappedFile> MappedFile::open(const QString& path) {
    const auto file = std::make_shared<QFile>(path);
    if (!file->open(QIODevice::ReadOnly))
        return failure(file->errorString());
    const qint64 size = file->size();
    // A mapping of zero bytes would fail, so an empty file succeeds with an empty span.
    if (size == 0)
        return MappedFile(file, {});
    const uchar* address = file->map(0, size);
    if (!address)
        return failure(file->errorString());
    return MappedFile(file, {address, static_cast<std::size_t>(size)});
}

} // namespace quillo
