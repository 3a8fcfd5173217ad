/*
 * Runs the engine with small tone models and checks loading, recognition, punctuation and
 * previews. Requests become jobs that the manual scheduler carries out in order, each ending in a
 * callback, so a test queues work first and then runs it. A recogniser must be loaded before audio
 * gives text, while punctuation is optional. Previews stand apart from the other jobs: they give
 * way to them and are simply dropped when they come at a bad time.
 */
#include "speech/EngineFixture.h"
#include "speech/sherpa/Recognizer.h"
#include "support/Files.h"

#include <QDir>

namespace quillo::test {
namespace {

using testing::ElementsAre;
using enum RecognitionLanguage;
using enum SpeechEngine::Status::Kind;

struct SpeechEngineTest : EngineFixture {
    std::optional<QString> punctuate(const QString& text) {
        // The starting text tells a callback that never came from one that brought nullopt, which
        // means there was nothing to punctuate.
        std::optional<QString> outcome = "no completion";
        engine.punctuate(text, [&](const auto& result) { outcome = result; });
        scheduler.runPending();
        return outcome;
    }

    // Does not run the scheduler, so a test can queue other work around the preview.
    void preview(const Samples& samples) {
        engine.preview(samples, [this](const QString& text) { previews.append(text); });
    }

    QStringList previews;
};

TEST_F(SpeechEngineTest, HearsEveryWordOfTheToneModels) {
    // English is loaded because its texts are left unpunctuated, so the words can be compared
    // exactly as heard.
    ASSERT_EQ(load(en), "ready");
    const QString words = "你好世界今天天气不错章张三来了句号逗问嗯我们吗换行，。 hello world okay 3 5";
    EXPECT_EQ(transcribe(toneSpeech(words)), words);
}

TEST_F(SpeechEngineTest, PunctuatesInPlaceOfTheRecognisersOwnMarks) {
    ASSERT_EQ(load(), "ready");
    // The recogniser's own marks are removed before the punctuation model sets new ones. A text of
    // nothing but marks is left as it is.
    EXPECT_EQ(transcribe(toneSpeech("你好。世界今天，天气不错")), "你好世界，今天天气不错。");
    EXPECT_EQ(transcribe(toneSpeech("，。")), "，。");
    // The full stop set between two digits becomes a decimal point, giving 3.5.
    EXPECT_EQ(punctuate("3 5 你好吗"), "3.5你好吗？");
    EXPECT_EQ(punctuate(" ，。"), std::nullopt);

    SpeechEngine::Segment segment;
    engine.transcribeSegment(toneSpeech("世界你好"), [&](const auto& result) { segment = result.value(); });
    scheduler.runPending();
    EXPECT_EQ(segment.plain, "世界你好");
    EXPECT_EQ(segment.punctuated, "世界，你好。");
}

TEST_F(SpeechEngineTest, GivesTheRecogniserTheLanguageAndLeavesEnglishUnpunctuated) {
    for (const RecognitionLanguage language : allRecognitionLanguages) {
        ASSERT_EQ(load(language), "ready");
        // The tone model answers this sound with the language it was given, which shows that the
        // setting reached it.
        EXPECT_EQ(transcribe(toneSpeech("<language>")), rawValue(language) + (language == en ? "" : "。"));
        EXPECT_EQ(punctuate("你好").has_value(), language != en);
    }
}

TEST_F(SpeechEngineTest, AudioTooShortToHoldAWordGivesNoText) {
    // A missing recogniser is reported even for empty audio, which after loading gives an empty
    // text.
    EXPECT_EQ(transcribe({}), "error: 识别引擎尚未就绪");
    ASSERT_EQ(load(), "ready");
    for (const std::size_t count : {0, 1, 399, 400, 560, 1359, 1360})
        EXPECT_EQ(transcribe(Samples(count)), "") << count;
}

TEST_F(SpeechEngineTest, JobsAreCountedUntilJustBeforeTheyCompleteInOrder) {
    std::vector<std::int64_t> pending;
    // Each callback sees the count without its own job, so the first of four sees 3. The empty
    // segment counts as a job too.
    const auto note = [&](const auto&) { pending.push_back(engine.pendingJobs()); };
    engine.load(zh, note);
    engine.transcribe(toneSpeech("你"), note);
    engine.transcribeSegment({}, note);
    engine.punctuate("好", note);
    scheduler.runPending();
    EXPECT_THAT(pending, ElementsAre(3, 2, 1, 0));
}

TEST_F(SpeechEngineTest, OnlyTheLatestLoadCompletes) {
    EXPECT_EQ(engine.status().kind, idle);
    QStringList events;
    const auto loadNoting = [&](RecognitionLanguage language) {
        engine.load(language, [&, language](const auto&) { events.append("loaded " + rawValue(language)); });
    };
    const auto ask = [&] {
        engine.transcribe(toneSpeech("<language>"), [&](const auto& text) { events.append(shown(text)); });
    };

    // The zh load is overtaken before it runs, so the first question finds no recogniser. The yue
    // load does its work, and the question posted behind it is answered in yue, but its completion
    // is withheld because en has been asked for by then.
    loadNoting(zh);
    ask();
    loadNoting(yue);
    // Between that load's work and its completion.
    scheduler.post([&] {
        ask();
        loadNoting(en);
    });
    EXPECT_EQ(engine.status().kind, loading);
    scheduler.runPending();
    EXPECT_THAT(events, ElementsAre("error: 识别引擎尚未就绪", "yue。", "loaded en"));
    EXPECT_EQ(engine.status().kind, ready);
}

TEST_F(SpeechEngineTest, KeepsItsRecogniserForTheSameLanguageAndAfterAFailure) {
    ASSERT_EQ(load(zh), "ready");
    // With the files gone, loading the same language succeeds from what is already in memory.
    // Loading en fails, and the zh recogniser goes on working even though the status says failed.
    QDir(resources.path()).removeRecursively();
    EXPECT_EQ(load(zh), "ready");
    EXPECT_EQ(load(en), "error: 缺少模型文件：r1.pak");
    EXPECT_EQ(engine.status(), (SpeechEngine::Status{failed, "缺少模型文件：r1.pak"}));
    EXPECT_EQ(transcribe(toneSpeech("<language>")), "zh。");
    EXPECT_THAT(log.lines(), ElementsAre());
}

TEST_F(SpeechEngineTest, WorksWithoutPunctuationAndTriesForItAtEveryLoad) {
    const QString path = resources.modelFile("r2.pak");
    const QByteArray pack = readFile(path);
    // A pack that is absent or cut short is reported by its file name. One that opens but holds no
    // usable model is reported as the punctuation model.
    const std::vector<std::pair<std::optional<QByteArray>, QString>> cases{
        {std::nullopt, "缺少模型文件：r2.pak"},
        {pack.chopped(1), "模型加载失败：r2.pak"},
        {sealed(""), "模型加载失败：标点模型"},
        {sealed("junk"), "模型加载失败：标点模型"},
    };
    for (const auto& [contents, error] : cases) {
        QFile::remove(path);
        if (contents)
            writeFile(path, *contents);
        EXPECT_EQ(load(), "ready");
        EXPECT_EQ(log.lines().last(), "Quillo: 标点模型不可用，降级为无标点: " + error);
        EXPECT_EQ(transcribe(toneSpeech("你好")), "你好");
    }
    // The recogniser is already loaded for this language, yet the load still tries for the
    // punctuation it lacks.
    writeFile(path, pack);
    EXPECT_EQ(load(), "ready");
    EXPECT_EQ(transcribe(toneSpeech("你好")), "你好。");
}

TEST_F(SpeechEngineTest, AModelThatTheLibraryThrowsOnIsAnErrorAndLeavesNoPlainCopy) {
    const QByteArray model = readFile(toneModelPath("recognizer.onnx"));
    // The replacement has as many letters as the original, so the model's length fields stay right
    // and the library fails on an unknown operator.
    writeFile(resources.modelFile("r1.pak"), sealed(QByteArray(model).replace("MatMul", "NoSuch")));
    EXPECT_EQ(load(), "error: 模型加载失败：识别模型");
    // The kernel lists every mapping of the process here, so a decrypted copy still mapped in
    // memory would show by its name.
    EXPECT_FALSE(readFile("/proc/self/maps").contains("memfd:quillo"));

    writeFile(resources.modelFile("r1.pak"), sealed(model));
    EXPECT_EQ(load(), "ready");
    EXPECT_FALSE(readFile("/proc/self/maps").contains("memfd:quillo"));
}

TEST_F(SpeechEngineTest, PreviewsAreUnpunctuatedAndGiveWayToEverythingElse) {
    const Samples speech = toneSpeech("世界你好");
    // Dropped because nothing is loaded yet; the later one is dropped because a punctuation job is
    // waiting.
    preview(speech);
    ASSERT_EQ(load(), "ready");
    engine.punctuate("你", [](const auto&) {});
    preview(speech);
    scheduler.runPending();
    EXPECT_THAT(previews, ElementsAre());

    preview(speech);
    preview(speech);
    // Previews are not counted as jobs, and a second one asked for while the first is waiting is
    // dropped.
    EXPECT_EQ(engine.pendingJobs(), 0);
    scheduler.runPending();
    EXPECT_THAT(previews, ElementsAre("世界你好"));
}

TEST_F(SpeechEngineTest, APreviewOfSilenceHoldsTheNextBackHalfASecond) {
    ASSERT_EQ(load(), "ready");
    preview(silence(1s));
    // The manual clock stands still during decoding, so the wait comes from the silence alone: at
    // 499 ms a preview is refused, at 500 ms it is taken.
    scheduler.advance(499ms);
    preview(toneSpeech("你"));
    scheduler.advance(1ms);
    preview(toneSpeech("好"));
    scheduler.runPending();
    EXPECT_THAT(previews, ElementsAre("", "好"));
}

TEST_F(SpeechEngineTest, APreviewHoldsTheNextBackThreeTimesAsLongAsItTook) {
    // Every look at this clock finds it 100 ms on, so that is how long a decode seems to take.
    struct : ManualScheduler {
        TimePoint now() const override { return last += 100ms; }
        mutable TimePoint last{1h};
    } slow;
    SpeechEngine timed(slow, bundle, memoryFiles);
    // Asked for from within the load's completion, when the recogniser is ready, so one run of the
    // scheduler covers both.
    timed.load(zh, [&](const auto&) { timed.preview(toneSpeech("你"), [](const QString&) {}); });
    slow.runPending();
    // The decode seems to take 100 ms, and three times that is counted from the last look at the
    // clock.
    EXPECT_EQ(timed.nextPreviewAt - slow.last, 300ms);
}

TEST_F(SpeechEngineTest, NothingCompletesOnceTheEngineIsGone) {
    auto doomed = std::make_unique<SpeechEngine>(scheduler, bundle, memoryFiles);
    const auto mustNotRun = [](const auto&) { ADD_FAILURE(); };
    doomed->load(zh, mustNotRun);
    doomed->transcribe(toneSpeech("你"), mustNotRun);
    // The reset is only queued here, so the punctuate call below still finds a living engine. None
    // of the callbacks may run afterwards, although the scheduler outlives the engine.
    scheduler.post([&] { doomed.reset(); });
    doomed->punctuate("好", mustNotRun);
    scheduler.runPending();
}

TEST(RecognizerTest, UsesHalfOfTheProcessorsButTwoToFour) {
    // Half is rounded down, so 7 gives 3, and the result is then held between 2 and 4.
    for (const auto& [processors, threads] : std::map<int, int>{{1, 2}, {5, 2}, {7, 3}, {8, 4}, {64, 4}})
        EXPECT_EQ(Recognizer::threadCount(processors), threads) << processors;
}

} // namespace
} // namespace quillo::test
