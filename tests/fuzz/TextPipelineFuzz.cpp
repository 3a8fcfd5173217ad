// The user's hotword lines and replacement rules, and what the recogniser heard, all through the pipeline.
// The input is UTF-8, or UTF-16 after a byte 0xFF, which no UTF-8 has: the settings give the user's texts
// as they were typed, lone surrogates too. Its first line holds the switches, then come the hotword lines, up
// to a line "--"; then the replacement rules, one "from=>to" on a line, up to another "--"; and the rest is
// the recognised text.

#include "speech/text/HotwordCorrector.h"
#include "speech/text/TextPipeline.h"

#include <cstdlib>
#include <cstring>

using namespace quillo;

namespace {

/// The lines up to the next "--", which is taken from the rest too.
QStringList takeSection(QStringList& lines) {
    const qsizetype end = lines.indexOf("--");
    QStringList section = lines.mid(0, end);
    lines = end < 0 ? QStringList() : lines.mid(end + 1);
    return section;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    QString input = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    if (size > 0 && data[0] == 0xFF) {
        input.resize(static_cast<qsizetype>((size - 1) / 2));
        std::memcpy(input.data(), data + 1, input.size() * sizeof(QChar));
    }
    QStringList lines = input.split('\n');
    const QString switches = lines.takeFirst();
    TextPipeline::Options options{.hotwords = takeSection(lines),
                                  .commonWordCorrection = switches.contains('c'),
                                  .trimTrailingPeriod = switches.contains('t')};
    for (const QString& rule : takeSection(lines)) {
        const qsizetype arrow = rule.indexOf("=>");
        options.replacements.push_back(
            {.from = rule.left(arrow), .to = arrow < 0 ? QString() : rule.mid(arrow + 2)});
    }
    const QString heard = lines.join('\n');
    const auto bundle =
        switches.contains('w') ? std::optional<QString>("com.tencent.xinWeChat") : std::nullopt;

    const QString delivered = TextPipeline::postProcess(heard, bundle, options);
    // Replacements may make the text longer, but only so much.
    if (delivered.size() > std::max<qsizetype>(heard.size(), 100'000) + 2)
        std::abort();
    for (const QString& line : std::as_const(options.hotwords))
        HotwordCorrector::invalidParts(line);
    HotwordCorrector::distinctTargetCount(options.hotwords);
    return 0;
}
