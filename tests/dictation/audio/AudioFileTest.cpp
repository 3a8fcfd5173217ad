/*
 * Writes WAV files at several rates and channel counts and checks that loading gives back the
 * samples they were made from, or an error if there is no readable audio.
 */
#include "dictation/audio/AudioFile.h"
#include "support/Files.h"
#include "support/Testing.h"
#include "support/ToneSpeech.h"

#include <QTemporaryDir>

namespace quillo::test {
namespace {

struct AudioFileTest : testing::Test {
    QTemporaryDir folder;
    QString path = folder.filePath("声音.wav");
};

TEST_F(AudioFileTest, GivesTheSameSoundToItsLastSampleAtAnyRateAndChannelCount) {
    const Samples speech = joined({silence(100ms), toneSpeech("你好世界")});
    // At 8000 Hz only sound below 4000 Hz survives, so the tones must stay under that.
    for (const auto& [rate, channels] : std::map<int, int>{{8000, 1}, {16000, 1}, {44100, 2}, {96000, 6}}) {
        writeWav(path, speech, rate, channels);
        const Samples loaded = loadSamples(path).value();
        ASSERT_EQ(loaded.size(), speech.size()) << rate;
        EXPECT_TRUE(std::ranges::equal(loaded, speech, [](float a, float b) {
            return std::abs(a - b) < 0.002F;
        })) << rate;
    }
}

TEST_F(AudioFileTest, AFileWithoutAudioIsEmptyAndAnythingElseAnError) {
    // Nothing has been written to the path yet.
    EXPECT_FALSE(loadSamples(path));
    writeFile(path, "no audio file");
    EXPECT_FALSE(loadSamples(path));
    // A valid file of no length is a success with no samples, unlike the two cases above.
    writeWav(path, {}, 44100);
    EXPECT_EQ(loadSamples(path), Samples());
}

} // namespace
} // namespace quillo::test
