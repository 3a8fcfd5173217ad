/*
 * Runs text through the whole chain of corrections and checks the order of its stages by cases in
 * which another order would give another result. It also checks which words are shielded from the
 * common word correction, and that filling the caches on another thread leaves results alone.
 */
#include "speech/text/TextPipeline.h"
#include "base/ThreadQueue.h"
#include "speech/text/CommonWordCorrector.h"
#include "support/Testing.h"

namespace quillo::test {
namespace {

using TextPipeline::Options;
using TextPipeline::postProcess;

TEST(TextPipelineTest, EachStageWorksOnTheResultOfTheOneBefore) {
    struct Case {
        Options options;
        QString text, expected;
    };
    // A hotword restored by its own stage survives the common word correction, and replacements
    // see the corrected text. The full stop of "Sam." is still trimmed, but one asked for by voice
    // stays.
    const std::vector<Case> cases{
        {{}, "嗯，", ""},
        {{}, " 你好。\n", "你好"},
        {{.trimTrailingPeriod = false}, "你好。", "你好。"},
        {{}, "你好句号，嗯", "你好。"},
        {{}, "嗯，句号", "句号"},
        {{}, "你好，换行。", "你好\n"},
        {{}, "今天残牛", "今天残牛"},
        {{.commonWordCorrection = true}, "今天残牛", "今天残留"},
        {{.hotwords = {"残牛"}, .commonWordCorrection = true}, "今天蚕牛", "今天残牛"},
        {{.replacements = {{.from = " 残牛 ", .to = "x "}}, .commonWordCorrection = true},
         "今天残牛",
         "今天x"},
        {{.replacements = {{.from = "残留", .to = "x"}}, .commonWordCorrection = true}, "今天残牛", "今天x"},
        {{.hotwords = {"张珊"}, .replacements = {{.from = "张珊", .to = "Sam."}}}, "是章三", "是Sam"},
    };
    for (const Case& test : cases)
        EXPECT_EQ(postProcess(test.text, std::nullopt, test.options), test.expected);
    EXPECT_EQ(postProcess("一二三四五六七八九。", "com.tencent.qq", {}), "一二三四五六七八九");
}

TEST(TextPipelineTest, ProtectsHotwordsTheirAliasesAndWhatReplacementsLookFor) {
    const Options options{.hotwords = {"张珊 | 章三 | x ~~~ 文章", "y | 别名", "李雷"},
                          .replacements = {{.from = " 张珊 ", .to = "Sam"}, {.from = " ", .to = "空"}}};
    // The alias of y is dropped along with its invalid target. Replacement texts are trimmed,
    // blank ones skipped, and the second 张珊 is not merged.
    EXPECT_EQ(TextPipeline::protectedWords(options), (QStringList{"张珊", "章三", "李雷", "张珊"}));
}

TEST(TextPipelineTest, GivesTheSameResultWhileAWarmUpRunsForOtherHotwords) {
    ThreadQueue queue("warm-up");
    for (int round = 0; round < 20; ++round) {
        // 章山 would also match 章三, so hotwords leaking over from the warm-up would show in the
        // result.
        TextPipeline::warmUp(queue, {"章山"});
        CommonWordCorrector::warmUp(queue);
        EXPECT_EQ(
            postProcess("章三来了，残牛", std::nullopt, {.hotwords = {"张珊"}, .commonWordCorrection = true}),
            "张珊来了，残留");
    }
    queue.drain();
}

} // namespace
} // namespace quillo::test
