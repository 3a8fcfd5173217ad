/*
 * Checks how a long recording is cut into segments, recognised piece by piece and joined into one
 * text. Audio enters through feed, which looks for cuts, or through enqueue, which takes a
 * finished segment; finish adds the tail and delivers the whole text to a callback. The engine
 * does its jobs on the manual scheduler, so committed text and most outcomes appear only after it
 * has run.
 */
#include "speech/LongDictation.h"
#include "speech/EngineFixture.h"

namespace quillo::test {
namespace {

using testing::ElementsAre;

struct LongDictationTest : EngineFixture {
    // Outcomes are appended, so a missing callback and a repeated one both show up in the
    // comparison.
    void finish(const Samples& tail) {
        dictation.finish(tail, [this](const auto& result) { outcomes.append(shown(result)); });
    }

    LongDictation dictation{engine};
    QStringList outcomes;
};

TEST_F(LongDictationTest, CutsAtTheLongestPauseOrFailingThatAtTheQuietestMoment) {
    struct Dip {
        Duration start, length;
        float level = 0;
    };
    struct Case {
        const char* name;
        Duration pending;
        std::vector<Dip> dips;
        Duration cut;
    };
    // A cut falls in the middle of a pause: 200 ms from 17 s gives 17.1 s. Pauses are clipped to
    // the stretch from 16 s to 30 s first, so one from 15 s to 16.3 s counts as 300 ms and is cut
    // at 16.15 s. From 30 s pending, a recording without a usable pause is cut in the middle of
    // the quietest 200 ms after 26 s.
    const std::vector<Case> cases{
        {"too little is pending", 19999ms, {{17s, 1s}}, 0s},
        {"just enough is", 20s, {{17s, 200ms}}, 17100ms},
        {"the pauses are too early or too short", 29999ms, {{10s, 2s}, {17s, 180ms}}, 0s},
        {"the first of equals", 25s, {{17s, 400ms}, {22s, 400ms}}, 17200ms},
        {"a longer one later", 25s, {{17s, 400ms}, {22s, 420ms}}, 22210ms},
        {"only what lies after 16 s counts", 25s, {{15s, 1300ms}}, 16150ms},
        {"only what lies before 30 s counts", 35s, {{29600ms, 3s}}, 29800ms},
        {"the quietest after 26 s",
         30s,
         {{20s, 200ms, 0.01F}, {27s, 200ms, 0.1F}, {28s, 200ms, 0.05F}},
         28100ms},
        {"the first of the equally quiet", 31s, {}, 26100ms},
    };
    for (const Case& test : cases) {
        Samples recording = buzz(0.25F, test.pending);
        for (const Dip& dip : test.dips)
            std::ranges::copy(buzz(dip.level, dip.length),
                              recording.begin() + dip.start * speechSampleRate / 1s);
        // Returns the segment start to zero, so each case's cut is measured from its own
        // beginning.
        dictation.reset();
        dictation.feed(recording);
        EXPECT_EQ(dictation.segmentStart(), test.cut * speechSampleRate / 1s) << test.name;
    }
}

TEST_F(LongDictationTest, SearchesOnlyWhatThereIs) {
    // One second is 16000 samples, and ends beyond it are clamped. The quiet stretch from 8000 to
    // 16000 has its middle at 12000. The quietest window is 3200 samples long: from 12800 it just
    // fits, with its middle at 14400, but from 12801 it does not, and the end of the range is
    // returned.
    const Samples samples = silence(1s);
    EXPECT_EQ(LongDictation::findQuietCut(samples, 8000, 99999), 12000);
    EXPECT_EQ(LongDictation::findQuietCut(samples, 99999, 8000), std::nullopt);
    EXPECT_EQ(LongDictation::findQuietestWindow(samples, 12800, 99999), 14400);
    EXPECT_EQ(LongDictation::findQuietestWindow(samples, 12801, 99999), 16000);
    EXPECT_EQ(LongDictation::findQuietestWindow(samples, 99999, 8000), 8000);
}

TEST_F(LongDictationTest, PunctuatesEachSegmentForThePreviewAndTheWholeTextAtTheEnd) {
    ASSERT_EQ(load(), "ready");
    dictation.enqueue(toneSpeech("你好"));
    dictation.enqueue(silence(1s));
    // The second of silence makes no job, so only the spoken segment is pending.
    EXPECT_EQ(engine.pendingJobs(), 1);
    scheduler.runPending();
    dictation.enqueue(toneSpeech("世界今天"));
    dictation.enqueue(silence(1s));
    EXPECT_EQ(dictation.committedText(), "你好。");

    finish(toneSpeech("天气不错"));
    scheduler.runPending();
    // The preview keeps the marks each segment got by itself. The final text is punctuated afresh
    // from the joined plain segments, so the full stop after the first segment disappears.
    EXPECT_EQ(dictation.committedText(), "你好。世界，今天。天气不错。");
    EXPECT_THAT(outcomes, ElementsAre("你好世界，今天天气不错。"));
}

TEST_F(LongDictationTest, KeepsTheSegmentsOwnTextWhenNoPunctuationApplies) {
    ASSERT_EQ(load(RecognitionLanguage::en), "ready");
    dictation.enqueue(toneSpeech("hello"));
    finish(toneSpeech("world"));
    scheduler.runPending();
    EXPECT_THAT(outcomes, ElementsAre("hello world"));
}

TEST_F(LongDictationTest, ReportsAnErrorOnlyWhenThereIsNoTextAtAll) {
    finish(toneSpeech("你"));
    scheduler.runPending();
    dictation.enqueue(toneSpeech("你"));
    finish({});
    scheduler.runPending();
    EXPECT_THAT(outcomes, ElementsAre("error: 识别引擎尚未就绪", "error: 识别引擎尚未就绪"));

    outcomes.clear();
    dictation.reset();
    dictation.enqueue(silence(1s));
    finish({});
    // Silence is no error and needs no recognition, so the empty text arrives without a scheduler
    // run.
    EXPECT_THAT(outcomes, ElementsAre(""));

    dictation.reset();
    // Queued ahead of the load, this segment fails. The tail is recognised afterwards, and some
    // text is enough to suppress the error.
    dictation.enqueue(toneSpeech("你"));
    ASSERT_EQ(load(), "ready");
    finish(toneSpeech("好"));
    scheduler.runPending();
    EXPECT_THAT(outcomes, ElementsAre("", "好。"));
}

TEST_F(LongDictationTest, AResetDropsSegmentsAndTheFinalPassThatAreUnderWay) {
    ASSERT_EQ(load(), "ready");
    dictation.enqueue(toneSpeech("你"));
    finish(toneSpeech("好"));
    dictation.reset();
    dictation.enqueue(toneSpeech("今天"));
    scheduler.runPending();
    EXPECT_EQ(dictation.committedText(), "今天。");

    finish({});
    // Proves that the final pass really is under way when the reset drops it.
    EXPECT_EQ(engine.pendingJobs(), 1);
    dictation.reset();
    scheduler.runPending();
    EXPECT_THAT(outcomes, ElementsAre());
}

TEST_F(LongDictationTest, JoinsWithASpaceOnlyBetweenAsciiLettersAndDigits) {
    // Pieces are trimmed and blank ones skipped. "world" and "3" get a space, but "abc." and "def"
    // do not, because the full stop is neither a letter nor a digit.
    EXPECT_EQ(LongDictation::joinTexts({"你好", " Hello\n", " ", "world", "3", "abc.", "def", "吗"}),
              "你好Hello world 3 abc.def吗");
    EXPECT_EQ(LongDictation::joinTexts({}), "");
}

} // namespace
} // namespace quillo::test
