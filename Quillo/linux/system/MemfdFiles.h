#pragma once

#include "platform/MemoryFiles.h"

namespace quillo {

/// Anonymous memory that is opened through /proc/self/fd.
class MemfdFiles final : public MemoryFiles {
public:
    Result<std::unique_ptr<MemoryFile>> create(std::size_t size) override;
    void returnFreedMemory() override;
};

} // namespace quillo
