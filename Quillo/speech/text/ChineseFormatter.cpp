/*
 * Tidies the end of a dictated sentence with two independent text functions, both driven by
 * regular expressions anchored at the end. One swaps a closing spoken command for its mark, and
 * the other strips closing full stops, depending on sentence length and on the receiving
 * application.
 */
#include "speech/text/ChineseFormatter.h"

#include "base/Regex.h"

#include <map>
#include <set>

namespace quillo::ChineseFormatter {
namespace {

// Counted in matches of `tokenRegex`: a Han character, a run of letters or a run of digits is one
// token each, so 我用 iPhone 15 has four. Eight tokens still count as short.
constexpr int shortSentenceTokens = 8;

bool isChatApp(const std::optional<QString>& bundle) {
    static const std::set<QString> chatApps{
        "com.tencent.xinWeChat",     "com.tencent.qq",
        "com.tencent.WeWorkMac",     "com.alibaba.DingTalkMac",
        "com.electron.lark",         "com.bytedance.macos.feishu",
        "com.apple.MobileSMS",       "ru.keepcoder.Telegram",
        "net.whatsapp.WhatsApp",     "com.hnc.Discord",
        "com.tinyspeck.slackmacgap", "jp.naver.line.mac",
    };
    return bundle && chatApps.contains(*bundle);
}

} // namespace

QString applySpokenPunctuation(const QString& text) {
    // The punctuation around the command belongs to the match and goes with it: 你好，句号。 becomes 你好。
    static const Regex spokenCommandRegex =
        makeRegex(R"([，。？！、,.?!\s]*(句号|问号|感叹号|叹号|逗号|换行|回车)[，。？！、,.?!\s]*$)");
    // Needs a key for each alternative of the regex, because `at` throws on a missing one.
    static const std::map<QString, QString> spokenMarks{
        {"句号", "。"}, {"问号", "？"}, {"感叹号", "！"}, {"叹号", "！"},
        {"逗号", "，"}, {"换行", "\n"}, {"回车", "\n"},
    };
    const auto match = spokenCommandRegex.firstMatch(text);
    // A command with nothing before it is a word like any other.
    if (!match || match->start == 0)
        return text;
    return text.first(match->start) + spokenMarks.at(match->groups[1]);
}

QString trimTrailingPeriod(const QString& text, const std::optional<QString>& bundle) {
    static const Regex tokenRegex = makeRegex(R"(\p{Han}|[A-Za-z]+|[0-9]+)");
    // The look-behind tries a long row of dots once, instead of once from each dot.
    static const Regex trailingPeriodRegex = makeRegex("(?<![。.])[。.]+$");
    if (!isChatApp(bundle) && tokenRegex.countMatches(text) > shortSentenceTokens)
        return text;
    return trailingPeriodRegex.replaceAll(text, "");
}

} // namespace quillo::ChineseFormatter
