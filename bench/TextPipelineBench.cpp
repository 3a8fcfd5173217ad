/*
 * Times the text pipeline on generated text. Vocabulary draws words by their frequency from a
 * generator with a fixed seed, and measurePipeline builds the hotwords, the replacements and the
 * text from it before the timing starts. One untimed call checks that the stages took effect, then
 * the same call is repeated under the clock.
 */
#include "Floor.h"
#include "speech/text/TextPipeline.h"
#include "speech/text/WordLists.h"

#include <random>

namespace quillo::bench {
namespace {

/// Sentences and hotwords drawn from the same frequent words, so that their sounds often meet.
class Vocabulary {
public:
    Vocabulary() {
        std::vector<int> counts;
        for (const QStringView line : QStringView(WordLists::frequencyList).split(u'\n')) {
            // The word is the first field of a line and its count the last. Both lists grow
            // together, so an index drawn by count is also the index of its word. The words are
            // views into the list, not copies.
            words_.push_back(line.split(u' ').front());
            counts.push_back(line.split(u' ').back().toInt());
        }
        byFrequency_ = {counts.begin(), counts.end()};
    }

    /// Two to four characters that are seldom a word.
    QString name() {
        QString result;
        // The length is drawn once, as 2 plus 0 to 2, and each drawn word gives its last
        // character.
        for (const qsizetype length = 2 + random_() % 3; result.size() < length;)
            result += word().back();
        return result;
    }

    // Returns exactly the length asked for: for 40, the overshoot is cut to 39 characters and the
    // full stop is the last. The fixed opening holds a filler, a misheard hotword, a misheard
    // common word and a replacement, which the check in measurePipeline relies on.
    QString text(int length) {
        QString result = "嗯，章三说残牛的ok，";
        while (result.size() < length)
            result += word() + name() + word() + (random_() % 2 ? "，" : "的");
        return result.first(length - 1) + "。";
    }

private:
    QString word() { return words_[byFrequency_(random_)].toString(); }

    std::vector<QStringView> words_;
    std::discrete_distribution<std::size_t> byFrequency_;
    std::mt19937 random_{1};
};

/// Every stage, warm, with the settings handed over on each call as the coordinator does.
void measurePipeline(benchmark::State& state, int length, int hotwords, int aliases) {
    Vocabulary vocabulary;
    TextPipeline::Options options{.commonWordCorrection = true};
    while (options.hotwords.size() < hotwords) {
        // The first hotword is fixed, as it has to match the opening of the text by sound.
        QStringList parts{options.hotwords.isEmpty() ? "张珊" : vocabulary.name()};
        // The name itself is the first part, so 2 aliases give 3 parts.
        while (parts.size() <= aliases)
            parts.append(vocabulary.name());
        options.hotwords.append(parts.join(" | ") + " ~~~ 黑名单");
    }
    for (const char* from : {"ok", "AI", "e-mail", "我的邮箱", "公司地址"})
        options.replacements.push_back({.from = from, .to = "替换"});
    const QString text = vocabulary.text(length);

    // The opening 嗯，章三说残牛的ok has to come out as 张珊说残留的替换: filler dropped, hotword and common word
    // corrected, "ok" replaced. This call also does the work of a first use before the timing.
    if (!TextPipeline::postProcess(text, std::nullopt, options).startsWith("张珊说残留的替换"))
        state.SkipWithError("a stage did nothing");
    for ([[maybe_unused]] auto iteration : state)
        benchmark::DoNotOptimize(TextPipeline::postProcess(text, std::nullopt, options));
}

void Pipeline40CharactersWith20Hotwords(benchmark::State& state) {
    measurePipeline(state, 40, 20, 2);
    setFloor(state, "at most 1 ms");
}
BENCHMARK(Pipeline40CharactersWith20Hotwords)->Unit(benchmark::kMillisecond);

void Pipeline1000CharactersWith500HotwordsOf10Aliases(benchmark::State& state) {
    measurePipeline(state, 1000, 500, 10);
    setFloor(state, "at most 25 ms");
}
BENCHMARK(Pipeline1000CharactersWith500HotwordsOf10Aliases)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace quillo::bench
