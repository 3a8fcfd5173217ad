#pragma once

#include "base/Bytes.h"
#include "base/Result.h"

#include <memory>

class QFile;

namespace quillo {

/// A whole file, mapped for reading rather than copied.
class MappedFile {
public:
    static Result<MappedFile> open(const QString& path);

    /// Valid while this object, or a copy of it, exists.
    ByteSpan bytes() const { return bytes_; }

private:
    MappedFile(std::shared_ptr<QFile> file, ByteSpan bytes) : file_(std::move(file)), bytes_(bytes) {}

    std::shared_ptr<QFile> file_;
    ByteSpan bytes_;
};

} // namespace quillo
