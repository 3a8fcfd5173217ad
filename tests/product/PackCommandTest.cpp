/*
 * Runs the quillo-pack command on unusable models and on incomplete arguments, and checks its exit
 * status and message. The tool runs as a process of its own, so that a model on which the library
 * gives up cannot take the tests along. Its output folder already holds packs, which must come
 * through every refusal byte for byte.
 */
#include "desktop/ChildProcess.h"
#include "support/Files.h"
#include "support/ProjectPaths.h"
#include "support/Testing.h"
#include "support/ToneResources.h"
#include "support/ToneSpeech.h"

#include <QDir>

namespace quillo::test {
namespace {

using testing::HasSubstr;

// Hidden files count too, so a temporary file left behind shows up as a difference.
std::map<QString, QByteArray> contentsOf(const QDir& folder) {
    std::map<QString, QByteArray> contents;
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden))
        contents[name] = readFile(folder.filePath(name));
    return contents;
}

TEST(PackCommandTest, RefusesWhatTheLibraryCannotLoadAndLeavesThePacksAlone) {
    const ToneResources resources;
    const QString out = resources.modelFile("");
    const auto before = contentsOf(out);
    // Writes a file and returns its path, which lets the table below name contents in place of
    // paths.
    const auto fileWith = [&](const QString& name, const QByteArray& contents) {
        writeFile(resources.path() + '/' + name, contents);
        return resources.path() + '/' + name;
    };
    const QString recognizer = toneModelPath("recognizer.onnx");
    const QString tokens = toneModelPath("tokens.txt");
    const QString punctuation = toneModelPath("punctuation.onnx");

    struct Case {
        QString recognizer, tokens, punctuation;
        std::string message;
    };
    // Each case spoils one of the three inputs, so the message can be traced to it. The "short"
    // table ends at id 1 and so lacks id 2. In the "bare" model the replacement is as long as
    // "neg_mean", eight bytes, which keeps the lengths stored in the file right.
    const std::vector<Case> cases{
        {"absent", tokens, punctuation, "the model cannot be read"},
        {fileWith("junk", "junk"), tokens, punctuation, "no ONNX file"},
        {recognizer, fileWith("short", "a 0\nb 1\n"), punctuation, "lacks id 2"},
        {recognizer, fileWith("malformed", "a b 0\n"), punctuation, "line 1 of the token table"},
        {recognizer, tokens, fileWith("empty", ""), "does not load as a punctuation model"},
        // On these two the library ends the process.
        {fileWith("bare", readFile(recognizer).replace("neg_mean", "anything")), tokens, punctuation,
         "neg_mean"},
        {recognizer, tokens, recognizer, "does not load as a punctuation model"},
    };
    for (const Case& test : cases) {
        ChildProcess pack(buildPath("bin/quillo-pack"),
                          {"--recognizer", test.recognizer, "--tokens", test.tokens, "--punctuation",
                           test.punctuation, "--out", out});
        EXPECT_EQ(pack.waitForExit(), 1) << test.message;
        EXPECT_THAT(pack.errors().toStdString(), HasSubstr(test.message));
        // Compared to a plain bool, so that a failure prints the message and not the packs' bytes.
        EXPECT_TRUE(contentsOf(out) == before) << test.message;
    }
}

TEST(PackCommandTest, SaysHowItIsUsed) {
    ChildProcess pack(buildPath("bin/quillo-pack"), {"--recognizer", toneModelPath("recognizer.onnx")});
    // Wrong usage exits with 2, refused input with 1.
    EXPECT_EQ(pack.waitForExit(), 2);
    EXPECT_THAT(pack.errors().toStdString(), HasSubstr("Usage: quillo-pack"));
}

} // namespace
} // namespace quillo::test
