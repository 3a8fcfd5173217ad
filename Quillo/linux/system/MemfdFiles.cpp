/*
 * Backs memory files with anonymous descriptors mapped into the process. `create` sizes the
 * descriptor and maps it shared, so what is written through `bytes` is what a reader of `path`
 * finds. The path names this process's own descriptor, so it holds only while the object lives.
 */
#include "linux/system/MemfdFiles.h"

#include "linux/system/FileDescriptor.h"

#include <malloc.h>
#include <sys/mman.h>

#include <cstring>

namespace quillo {
namespace {

class MemfdFile final : public MemoryFile {
public:
    MemfdFile(FileDescriptor descriptor, std::span<unsigned char> mapping)
        : descriptor_(std::move(descriptor)), mapping_(mapping) {}

    ~MemfdFile() override {
        if (mapping_.empty())
            return;
        // A plain `memset` just before the unmapping could be optimized away. The mapping is
        // shared, so the zeros reach the file's own pages.
        explicit_bzero(mapping_.data(), mapping_.size());
        munmap(mapping_.data(), mapping_.size());
    }

    std::span<unsigned char> bytes() override { return mapping_; }
    QString path() const override { return "/proc/self/fd/" + QString::number(descriptor_.get()); }

private:
    FileDescriptor descriptor_;
    std::span<unsigned char> mapping_;
};

} // namespace

Result<std::unique_ptr<MemoryFile>> MemfdFiles::create(std::size_t size) {
    FileDescriptor descriptor(memfd_create("quillo-model", MFD_CLOEXEC));
    if (!descriptor || ftruncate(descriptor.get(), static_cast<off_t>(size)) != 0)
        return failure(qt_error_string());

    std::span<unsigned char> mapping;
    // `mmap` refuses a length of 0, so an empty file gets an empty span, which the destructor
    // skips.
    if (size > 0) {
        void* address =
            mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_POPULATE, descriptor.get(), 0);
        if (address == MAP_FAILED)
            return failure(qt_error_string());
        // A crash must not put the contents on disk either.
        madvise(address, size, MADV_DONTDUMP);
        mapping = {static_cast<unsigned char*>(address), size};
    }
    return std::make_unique<MemfdFile>(std::move(descriptor), mapping);
}

void MemfdFiles::returnFreedMemory() {
    malloc_trim(0);
}

} // namespace quillo
