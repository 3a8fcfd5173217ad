/*
 * Follows speech all the way from a real sound server through the recorder to the speech engine
 * and compares the recognised text. Artificial tones stand for the words, so the result is exact.
 * Each test runs once per server format, which sends the sound through different sample types,
 * rates and channel layouts before it is recognised.
 */
#include "dictation/audio/RealServerFixture.h"
#include "linux/system/MemfdFiles.h"
#include "speech/SpeechEngine.h"
#include "support/ToneSpeech.h"

namespace quillo::test {
namespace {

struct RealSpeechTest : testing::WithParamInterface<const char*>, RealServerFixture {
    RealSpeechTest() : RealServerFixture(GetParam()) {
        engine.load(RecognitionLanguage::zh, [](const auto&) {});
    }

    void SetUp() override {
        // Loading goes on in the background after the constructor. The wait is here because a
        // fatal assertion cannot be used in a constructor.
        ASSERT_TRUE(waitUntil([this] { return engine.status().kind == SpeechEngine::Status::Kind::ready; }));
    }

    QString finishTake() {
        // Playing can end before the recorder has the last of the sound, so the take runs on for
        // 3200 more samples, 200 ms at 16 kHz.
        EXPECT_TRUE(records(3200));
        std::optional<QString> text;
        engine.transcribeSegment(recorder.stop(), [&](const auto& segment) { text = segment.value().plain; });
        EXPECT_TRUE(waitUntil([&] { return text.has_value(); }));
        return text.value_or("");
    }

    const Bundle bundle{.resourcesPath = toneResourcesPath()};
    MemfdFiles memoryFiles;
    SpeechEngine engine{scheduler, bundle, memoryFiles};
};

TEST_P(RealSpeechTest, WhatIsSaidInTheRoomIsRecognised) {
    ASSERT_TRUE(recorder.start());
    server.play(toneSpeech("你好世界"));
    EXPECT_EQ(finishTake(), "你好世界");
}

TEST_P(RealSpeechTest, AWarmTakeHasTheWordThatEndedBeforeIt) {
    // A second ear tells when the room has fallen silent, however long the player takes to come and go.
    AudioRecorder ear(scheduler, audio, machine);
    ASSERT_TRUE(ear.start());
    // Has to come before the playing, since the pre-roll can only hold what a capture that was
    // already open has heard.
    warmUp();
    const auto player = server.startPlaying(toneSpeech("你"));
    ASSERT_TRUE(waitUntil([&] {
        const Samples heard = ear.samplesSince(0);
        const auto isLoud = [](float sample) { return sample > 0.1F; };
        // The word has been heard and the latest 160 samples, 10 ms, are quiet again. Starting now
        // puts the word wholly before the take, yet recent enough for the pre-roll.
        return std::ranges::any_of(heard, isLoud) && std::ranges::none_of(ear.lastSamples(160), isLoud);
    }));
    ASSERT_TRUE(recorder.start());
    server.play(toneSpeech("好"));
    EXPECT_EQ(finishTake(), "你好");
}

// The rates need a division by 3, an uneven ratio and a division by 6 to reach 16 kHz. The last
// format also has four channels with no left or right among them.
INSTANTIATE_TEST_SUITE_P(
    Formats, RealSpeechTest,
    testing::Values("format=s16le rate=48000 channels=2", "format=float32le rate=44100 channels=1",
                    "format=s24le rate=96000 channels=4 channel_map=aux0,aux1,aux2,aux3"));

} // namespace
} // namespace quillo::test
