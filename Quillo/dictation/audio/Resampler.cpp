#include "dictation/audio/Resampler.h"

#include <soxr.h>

#include <cmath>

namespace quillo {

std::unique_ptr<Resampler> Resampler::create(double sourceRate) {
    if (!std::isfinite(sourceRate) || sourceRate < 1)
        return nullptr;
    // What the filter holds back is missing from the end of a take. A gentler slope, flat up to 6.8 kHz,
    // and the smallest transforms halve that to about 20 ms.
    soxr_quality_spec_t quality = soxr_quality_spec(SOXR_MQ, 0);
    quality.passband_end = 0.85;
    quality.stopband_begin = 1.05;
    soxr_runtime_spec_t runtime = soxr_runtime_spec(1);
    runtime.log2_min_dft_size = 8;
    Handle handle(soxr_create(sourceRate, speechSampleRate, 1, nullptr, nullptr, &quality, &runtime),
                  soxr_delete);
    return handle ? std::unique_ptr<Resampler>(new Resampler(std::move(handle), sourceRate)) : nullptr;
}

Result<Samples> Resampler::process(SampleSpan block) {
    // To the library, no input means the end of the stream.
    return block.empty() ? Samples() : convert(block.data(), block.size());
}

Result<Samples> Resampler::flush() {
    return convert(nullptr, 0);
}

Result<Samples> Resampler::convert(const float* input, std::size_t count) {
    constexpr std::size_t spareFrames = 64;
    const double due =
        static_cast<double>(count) * speechSampleRate / sourceRate_ + soxr_delay(handle_.get());
    Samples output(static_cast<std::size_t>(std::max(due, 0.0)) + spareFrames);
    std::size_t written = 0;
    if (const soxr_error_t error =
            soxr_process(handle_.get(), input, count, nullptr, output.data(), output.size(), &written))
        return failure(QString(error));
    output.resize(written);
    return output;
}

} // namespace quillo
