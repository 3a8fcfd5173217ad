/*
 * Makes the sound that the tone models take for speech. A text is split into the words listed in
 * tones.txt, each becomes a faded sine wave followed by silence, and the pieces are strung
 * together. Everything stays mono at `speechSampleRate` until `writeWav` resamples it and spreads
 * it over the channels.
 */
#include "support/ToneSpeech.h"

#include "support/Files.h"
#include "support/ProjectPaths.h"

#include <QStringList>
#include <sndfile.h>
#include <soxr.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace quillo::test {
namespace {

constexpr auto toneLength = 300ms;
constexpr auto gapLength = 150ms;
constexpr double amplitude = 0.3;

/// A tone that began abruptly would click, and a click has every frequency.
constexpr double fadeSamples = 80;

struct Tone {
    QString word;
    double frequency;
};

// Read on first use and then kept. If reading throws, nothing is kept and the next call tries
// again.
const std::vector<Tone>& tones() {
    static const auto all = [] {
        std::vector<Tone> read;
        // Trimmed first, because a newline at the end would yield an empty word. Any text starts
        // with that, so `toneSpeech` would loop forever on an unknown word instead of throwing.
        for (const QString& line :
             QString::fromUtf8(readFile(toneModelPath("tones.txt"))).trimmed().split('\n'))
            read.push_back({line.section(' ', 0, 0), line.section(' ', 1).toDouble()});
        return read;
    }();
    return all;
}

Samples spoken(const Tone& tone) {
    Samples samples = silence(toneLength);
    for (std::size_t index = 0; index < samples.size(); ++index) {
        // Sample 0 gets 0, sample 40 gets 0.5, and from sample 80 on it is 1, until it falls again
        // to 1/80 at the last sample.
        const double fade = std::min(1.0, std::min(index, samples.size() - index) / fadeSamples);
        samples[index] =
            amplitude * fade * std::sin(2 * std::numbers::pi * tone.frequency * index / speechSampleRate);
    }
    return joined({samples, silence(gapLength)});
}

Samples resampled(SampleSpan samples, int sampleRate) {
    // At half the speech rate, 100 samples become 50.
    Samples result(samples.size() * sampleRate / speechSampleRate);
    // `soxr_oneshot` returns an error text, or null when all went well.
    if (!result.empty() &&
        soxr_oneshot(speechSampleRate, sampleRate, 1, samples.data(), samples.size(), nullptr, result.data(),
                     result.size(), nullptr, nullptr, nullptr, nullptr))
        throw std::runtime_error("cannot resample to " + std::to_string(sampleRate));
    return result;
}

} // namespace

Samples toneSpeech(const QString& text) {
    Samples samples;
    for (QStringView rest = QStringView(text).trimmed(); !rest.isEmpty();) {
        // The first match in the order of tones.txt wins, so a word listed after one of its own
        // prefixes would never be found.
        const auto tone =
            std::ranges::find_if(tones(), [&](const Tone& each) { return rest.startsWith(each.word); });
        if (tone == tones().end())
            throw std::invalid_argument("the tone models have no word for " + rest.toString().toStdString());
        const Samples word = spoken(*tone);
        samples.insert(samples.end(), word.begin(), word.end());
        rest = rest.sliced(tone->word.size()).trimmed();
    }
    return samples;
}

Samples silence(Duration duration) {
    return Samples(duration * speechSampleRate / 1s);
}

Samples buzz(float level, Duration duration) {
    Samples samples = silence(duration);
    // The sign flips at every sample: a level of 0.2 gives -0.2, 0.2, -0.2 and so on, whose peak
    // and RMS are both 0.2.
    for (float& sample : samples)
        sample = level = -level;
    return samples;
}

Samples joined(std::initializer_list<Samples> pieces) {
    Samples samples;
    for (const Samples& piece : pieces)
        samples.insert(samples.end(), piece.begin(), piece.end());
    return samples;
}

void writeWav(const QString& path, SampleSpan samples, int sampleRate, int channels) {
    std::vector<float> interleaved;
    // Puts the channels of one moment side by side: 0.1, 0.2 in stereo becomes 0.1, 0.1, 0.2, 0.2.
    for (const float sample : resampled(samples, sampleRate))
        interleaved.insert(interleaved.end(), channels, sample);

    SF_INFO format{
        .samplerate = sampleRate, .channels = channels, .format = SF_FORMAT_WAV | SF_FORMAT_PCM_16};
    const std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> file(sf_open(qUtf8Printable(path), SFM_WRITE, &format),
                                                           sf_close);
    // `sf_write_float` counts single values, not frames, hence the comparison with the whole
    // interleaved length.
    if (!file ||
        sf_write_float(file.get(), interleaved.data(), std::ssize(interleaved)) != std::ssize(interleaved))
        throw std::runtime_error("cannot write " + path.toStdString());
}

QString toneResourcesPath() {
    return toneModelPath("resources");
}

QString toneModelPath(const QString& name) {
    return buildPath("tests/tones/" + name);
}

} // namespace quillo::test
