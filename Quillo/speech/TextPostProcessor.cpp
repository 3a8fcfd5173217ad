/*
 * Holds the patterns as function-local statics, which are compiled once even when threads race,
 * and combines three of them in stripPunctuation.
 */
#include "speech/TextPostProcessor.h"

namespace quillo::TextPostProcessor {

const Regex& punctuationRegex() {
    static const Regex regex =
        makeRegex("[，。？！、；：]+|(?<![0-9A-Za-z])[,.?!;:]+|[,.?!;:]+(?![0-9A-Za-z/])");
    return regex;
}

const Regex& spaceRunRegex() {
    static const Regex regex = makeRegex(R"([ \t]{2,})");
    return regex;
}

const Regex& hanSpaceRegex() {
    static const Regex regex = makeRegex(R"((?<=[\u4e00-\u9fff]) (?=[\u4e00-\u9fff]))");
    return regex;
}

const Regex& hasContentRegex() {
    static const Regex regex = makeRegex(R"([\p{L}\p{N}])");
    return regex;
}

const Regex& dotBetweenAlphanumericsRegex() {
    static const Regex regex = makeRegex(R"((?<=[0-9A-Za-z])[ \t]*[。．.][ \t]*(?=[0-9A-Za-z]))");
    return regex;
}

QString stripPunctuation(const QString& text) {
    // "你好，世界。" becomes "你好 世界 " and then "你好世界". Runs of blanks must shrink first, as
    // hanSpaceRegex matches a single space only.
    const QString spaced = punctuationRegex().replaceAll(text, " ");
    return hanSpaceRegex().replaceAll(spaceRunRegex().replaceAll(spaced, " "), "").trimmed();
}

} // namespace quillo::TextPostProcessor
