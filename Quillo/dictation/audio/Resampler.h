#pragma once

#include "base/Result.h"
#include "base/Samples.h"

#include <memory>

struct soxr;

namespace quillo {

/// Converts a mono stream to the speech rate, block by block. One thread at a time.
class Resampler {
public:
    /// Null when that rate cannot be converted.
    static std::unique_ptr<Resampler> create(double sourceRate);

    /// What is ready after this block, which may be nothing: the filter keeps its state from one block to
    /// the next and holds the last few hundredths of a second back.
    Result<Samples> process(SampleSpan block);

    /// Ends the stream and returns what was held back.
    Result<Samples> flush();

private:
    using Handle = std::unique_ptr<soxr, void (*)(soxr*)>;

    Resampler(Handle handle, double sourceRate) : handle_(std::move(handle)), sourceRate_(sourceRate) {}

    Result<Samples> convert(const float* input, std::size_t count);

    const Handle handle_;
    const double sourceRate_;
};

} // namespace quillo
