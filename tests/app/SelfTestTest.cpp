/*
 * Runs the command-line self-test against fakes and compares its complete output. Printed lines
 * and the exit status go into the same list, which shows that the exit comes last. Holding the
 * speech engine's queue keeps the load waiting while the fake clock advances, and that is how load
 * time and timeout are tested.
 */
#include "app/SelfTest.h"
#include "fakes/FakePlatform.h"
#include "support/Testing.h"
#include "support/ToneResources.h"
#include "support/ToneSpeech.h"

namespace quillo::test {
namespace {

using testing::ElementsAre;

struct SelfTestTest : testing::Test, FakePlatform {
    SelfTestTest() { bundle.resourcesPath = resources.path(); }

    // Hands over the lines collected so far and empties the list, so one test can run several
    // times. While the queue is held, later output gathers in lines instead.
    QStringList run(const QStringList& arguments = {}) {
        selfTest.start(RecognitionLanguage::zh, QStringList{"quillo", "--selftest"} + arguments);
        scheduler.runPending();
        return std::exchange(lines, {});
    }

    // The order of the fields matters: sample is built from the path of resources, and the
    // callbacks of selfTest write to lines.
    ToneResources resources;
    QString sample = resources.path() + "/sample.wav";
    QStringList lines;
    SelfTest selfTest{scheduler,
                      bundle,
                      memoryFiles,
                      {.print = [this](const QString& line) { lines.append(line); },
                       .exit = [this](int status) { lines.append(QString("exit %1").arg(status)); }}};
};

TEST_F(SelfTestTest, TimesTheLoadAndTheTranscriptionApart) {
    writeWav(sample, toneSpeech("你好"));
    scheduler.holdQueue(SpeechEngine::queueLabel);
    run();
    scheduler.advance(1250ms);
    // The clock stood at 1.25 s when the load could begin and does not move afterwards, so the
    // transcription takes 0.00 s.
    scheduler.releaseQueue(SpeechEngine::queueLabel);
    scheduler.runPending();
    EXPECT_THAT(lines, ElementsAre("SELFTEST load 1.25s", "SELFTEST OK 0.00s: 你好。", "exit 0"));
}

TEST_F(SelfTestTest, GivesUpAfterTwoMinutes) {
    scheduler.holdQueue(SpeechEngine::queueLabel);
    run();
    // 119999 ms is one short of the 120000 ms limit. A timeout exits with 2, the other failures
    // tested here with 1.
    scheduler.advance(119999ms);
    EXPECT_THAT(lines, ElementsAre());
    scheduler.advance(1ms);
    EXPECT_THAT(lines, ElementsAre("SELFTEST FAIL timeout", "exit 2"));
}

TEST_F(SelfTestTest, FailsWithoutSamplesAndOnATextThatSaysNothing) {
    const QString loaded = "SELFTEST load 0.00s";
    EXPECT_THAT(run(), ElementsAre(loaded, "SELFTEST FAIL sample", "exit 1"));
    EXPECT_THAT(run({"--selftest-long", sample}), ElementsAre(loaded, "SELFTEST FAIL long sample", "exit 1"));
    writeWav(sample, {});
    EXPECT_THAT(run({"--selftest-long", sample}), ElementsAre(loaded, "SELFTEST FAIL long sample", "exit 1"));
    writeWav(sample, toneSpeech("，。"));
    // A transcription of nothing but punctuation is still printed as OK, yet the exit status
    // reports failure.
    EXPECT_THAT(run(), ElementsAre(loaded, "SELFTEST OK 0.00s: ，。", "exit 1"));
}

TEST(SelfTestSwitchTest, OnlyTheSelfTestSwitchItselfStartsIt) {
    EXPECT_TRUE(SelfTest::isRequested({"quillo", "--selftest-long", "long.wav", "--selftest"}));
    EXPECT_FALSE(SelfTest::isRequested({"quillo", "--selftest-long", "long.wav"}));
    EXPECT_FALSE(SelfTest::isRequested({"quillo", "--selftest=1", "--show", "settings"}));
}

TEST_F(SelfTestTest, TheCutTestNeedsAFileButNoCut) {
    writeWav(sample, toneSpeech("你"));
    // Without a file name the switch changes nothing and the bundled sample is used; with one, a
    // line listing the cuts is added.
    EXPECT_THAT(run({"--selftest-long"}),
                ElementsAre("SELFTEST load 0.00s", "SELFTEST OK 0.00s: 你。", "exit 0"));
    EXPECT_THAT(run({"--selftest-long", sample}), ElementsAre("SELFTEST load 0.00s", "SELFTEST LONG cuts=[]",
                                                              "SELFTEST OK 0.00s: 你。", "exit 0"));
}

} // namespace
} // namespace quillo::test
