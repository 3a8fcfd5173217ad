#pragma once

#include "base/Result.h"

#include <cstddef>
#include <memory>
#include <span>

namespace quillo {

/// Memory that a library in this process can open by path, and that is no file on any disk.
/// Destroying it overwrites the bytes with zeros and releases them.
class MemoryFile {
public:
    virtual ~MemoryFile() = default;

    virtual std::span<unsigned char> bytes() = 0;
    virtual QString path() const = 0;
};

class MemoryFiles {
public:
    virtual ~MemoryFiles() = default;

    /// A size of zero is allowed. Any thread.
    virtual Result<std::unique_ptr<MemoryFile>> create(std::size_t size) = 0;

    /// Gives the memory that the process has freed back to the system, where the allocator would keep it.
    /// Any thread.
    virtual void returnFreedMemory() = 0;
};

} // namespace quillo
