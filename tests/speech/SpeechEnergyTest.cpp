/*
 * Checks how loudness is measured and judged: samples become levels of 20 ms frames, the levels
 * give a noise floor, and the floor helps decide which frames are loud enough for speech. The
 * inputs are buzzes of known level and length, placed just on either side of each limit.
 */
#include "speech/SpeechEnergy.h"
#include "support/Testing.h"
#include "support/ToneSpeech.h"

namespace quillo::test {
namespace {

using testing::ElementsAre;
using testing::FloatNear;

TEST(SpeechEnergyTest, MeasuresWholeFramesAboutTheirMean) {
    // A constant 0.5 equals its own mean, so its level is 0. The 39 ms buzz gives one frame, and
    // its last 19 ms are dropped.
    const Samples offset(frameLength, 0.5F);
    EXPECT_THAT(frameLevels(joined({buzz(0.25F, 20ms), offset, buzz(0.01F, 39ms)})),
                ElementsAre(0.25F, 0.0F, FloatNear(0.01F, 1e-7F)));
    EXPECT_THAT(frameLevels(buzz(0.25F, 19ms)), ElementsAre());
}

TEST(SpeechEnergyTest, TheNoiseFloorIsTheTenthPercentile) {
    EXPECT_EQ(noiseFloor({}), 0);
    // The index is a tenth of the count, rounded down: nine levels give the lowest, ten the second
    // lowest.
    EXPECT_EQ(noiseFloor({9, 8, 7, 6, 1, 2, 3, 4, 5}), 1);
    EXPECT_EQ(noiseFloor({9, 8, 7, 6, 1, 2, 3, 4, 5, 10}), 2);
}

TEST(SpeechEnergyTest, AFrameIsLoudOnlyStrictlyAboveTheThresholds) {
    EXPECT_FALSE(isLoud(0.004F, 0));
    // A higher floor raises the threshold, but not without limit: over a floor of 0.005, a level
    // of 0.0061 is already loud.
    EXPECT_TRUE(isLoud(0.0041F, 0.0016F));
    EXPECT_FALSE(isLoud(0.0041F, 0.0017F));
    EXPECT_FALSE(isLoud(0.006F, 0.005F));
    EXPECT_TRUE(isLoud(0.0061F, 0.005F));
}

TEST(SpeechEnergyTest, ThePeakIsThatOfTheLoudest30Milliseconds) {
    EXPECT_NEAR(peakLevelDBFS(joined({silence(10ms), buzz(0.1F, 30ms), silence(1s)})), -20, 0.001);
    EXPECT_EQ(peakLevelDBFS(buzz(0.1F, 29ms)), -120);
    EXPECT_EQ(peakLevelDBFS(silence(1s)), -120);
}

TEST(SpeechEnergyTest, SpeechIsSixLoudFrames) {
    const Samples room = buzz(0.001F, 1s);
    // Six frames take 120 ms; one millisecond less leaves five.
    EXPECT_TRUE(hasSpeech(joined({room, buzz(0.005F, 120ms)})));
    EXPECT_FALSE(hasSpeech(joined({room, buzz(0.005F, 119ms)})));
    EXPECT_FALSE(hasSpeech(buzz(0.005F, 1s)));
    EXPECT_TRUE(hasSpeech(buzz(0.007F, 1s)));
    EXPECT_FALSE(hasSpeech({}));
}

TEST(SpeechEnergyTest, TheTailIsJudgedAgainstTheWholeBuffer) {
    const Samples murmur = buzz(0.005F, 160ms);
    EXPECT_TRUE(tailHasSpeech(joined({buzz(0.001F, 1s), murmur}), 0.16));
    EXPECT_FALSE(tailHasSpeech(joined({buzz(0.005F, 1s), murmur}), 0.16));

    const Samples word = buzz(0.1F, 1005ms);
    // The tail holds the word's last millisecond, which is enough to make one frame loud.
    EXPECT_TRUE(tailHasSpeech(joined({word, silence(159ms)}), 0.16));
    EXPECT_FALSE(tailHasSpeech(joined({word, silence(160ms)}), 0.16));
    EXPECT_FALSE(tailHasSpeech(word, 0.019));
    EXPECT_FALSE(tailHasSpeech(word, 1.1));
}

} // namespace
} // namespace quillo::test
