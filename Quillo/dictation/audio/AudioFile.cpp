/*
 * Reads audio through libsndfile in blocks, averages the channels of each frame and resamples the
 * result, which loadSamples collects. A failure at any step returns its error and no partial
 * samples.
 */
#include "dictation/audio/AudioFile.h"

#include "dictation/audio/RecorderError.h"
#include "dictation/audio/Resampler.h"

#include <QFile>
#include <sndfile.h>

#include <numeric>

namespace quillo {
namespace {

constexpr sf_count_t framesPerBlock = 16384;

/// The next frames, mixed down; nothing at the end of the file.
Samples readBlock(SNDFILE* file, int channels) {
    // A frame has one value per channel, so a stereo block takes 32768 floats.
    std::vector<float> interleaved(framesPerBlock * channels);
    Samples block(sf_readf_float(file, interleaved.data(), framesPerBlock));
    auto frame = interleaved.cbegin();
    for (float& sample : block) {
        // The mean keeps the range: 0.5 and 0.1 give 0.3.
        sample = std::accumulate(frame, frame + channels, 0.0F) / static_cast<float>(channels);
        frame += channels;
    }
    return block;
}

} // namespace

Result<Samples> loadSamples(const QString& path) {
    SF_INFO format{};
    const std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> file(
        sf_open(QFile::encodeName(path).constData(), SFM_READ, &format), sf_close);
    if (!file)
        return failure(QString(sf_strerror(nullptr)));
    const auto resampler = Resampler::create(format.samplerate);
    if (!resampler)
        return failure(RecorderError::converterUnavailable().description());

    // Block by block, because the length in a damaged header can be anything.
    Samples samples;
    for (bool isAtEnd = false; !isAtEnd;) {
        const Samples block = readBlock(file.get(), format.channels);
        // Checked before the block's size, since a failed read can look like the end of the file.
        if (sf_error(file.get()) != SF_ERR_NO_ERROR)
            return failure(QString(sf_strerror(file.get())));
        isAtEnd = block.empty();
        // The empty last block triggers the flush, once, for what the resampler still holds.
        const auto converted = isAtEnd ? resampler->flush() : resampler->process(block);
        if (!converted)
            return failure(converted.error());
        samples.insert(samples.end(), converted->begin(), converted->end());
    }
    return samples;
}

} // namespace quillo
