/*
 * Turns a raw transcript into deliverable text by passing one string through a fixed chain of
 * stages, each working on the result of the one before. The common-word stage is handed the
 * hotwords, their aliases and the words that replacements look for, so that it leaves alone what
 * the hotword stage put in and what the replacement stage still has to find. A warm-up sends a
 * sample through the same chain on a queue.
 */
#include "speech/text/TextPipeline.h"

#include "base/Scheduler.h"
#include "base/Unicode.h"
#include "speech/text/ChineseFormatter.h"
#include "speech/text/CommonWordCorrector.h"
#include "speech/text/HotwordIndex.h"
#include "speech/text/TextRefiner.h"

namespace quillo::TextPipeline {

QString postProcess(const QString& transcript, const std::optional<QString>& bundle, const Options& options) {
    const QString spoken = TextRefiner::removeFillers(transcript).trimmed();
    QString text = ChineseFormatter::applySpokenPunctuation(spoken);
    // Compared before any later stage edits the text, since after that a difference would no
    // longer point to spoken punctuation.
    const bool endsWithSpokenMark = text != spoken;

    text = HotwordCorrector::correct(text, options.hotwords);
    if (options.commonWordCorrection)
        text = CommonWordCorrector::correct(text, protectedWords(options));
    text = TextRefiner::applyReplacements(options.replacements, text);
    if (options.trimTrailingPeriod && !endsWithSpokenMark)
        text = ChineseFormatter::trimTrailingPeriod(text, bundle);
    return trimmedKeepingLineBreaks(text);
}

QStringList protectedWords(const Options& options) {
    QStringList words;
    const auto index = HotwordCorrector::HotwordIndex::forLines(options.hotwords);
    for (const auto& entry : index->entries())
        words << entry.target << entry.aliases;
    // Trimmed as the replacement stage trims them, so that the protected word is the one it
    // searches for. Blank rules do nothing there and are left out here.
    for (const WordReplacement& rule : options.replacements) {
        if (const QString from = trimmedKeepingLineBreaks(rule.from); !from.isEmpty())
            words << from;
    }
    return words;
}

void warmUp(SerialQueue& queue, const QStringList& hotwords) {
    // The list is captured by value because the task may run after the caller's own list has gone.
    queue.async([hotwords] {
        // Without hotwords the pipeline would not reach these two, and the first hotword would pay for them.
        HotwordCorrector::syllablesOf(u"预热");
        HotwordCorrector::wordBoundaries(Transcript("预热"));
        postProcess("预热。", std::nullopt, {.hotwords = hotwords});
    });
}

} // namespace quillo::TextPipeline
