/*
 * Starts the built program with --selftest, as a user would from a shell, and compares the lines
 * it prints and its exit status. selfTest() does this for each test, with the configuration folder
 * redirected into a scratch directory, so a test can plant stored settings or check that none were
 * written. The trees under test hold tone models and tone speech, which make the recognized text
 * predictable down to the character.
 */
#include "desktop/ChildProcess.h"
#include "support/Files.h"
#include "support/InstalledTree.h"
#include "support/ProjectPaths.h"
#include "support/Testing.h"
#include "support/ToneResources.h"
#include "support/ToneSpeech.h"

#include <QDir>
#include <QRegularExpression>

namespace quillo::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// The tests' environment has no display, sound server or message bus.
struct SelfTestCommandTest : testing::Test {
    /// The lines it prints, with "T" for each time, and then its status.
    QStringList selfTest(const QString& executable, const QStringList& arguments = {}) {
        ChildProcess quillo(executable, QStringList{"--selftest"} + arguments,
                            {{"XDG_CONFIG_HOME", scratch.filePath("config")}});
        const auto status = quillo.waitForExit();
        // Only numbers with two decimals and an "s" count as times: "0.12s" becomes "T", while cut
        // positions such as 19.68 stay and can be compared.
        const QString output = quillo.output().replace(QRegularExpression(R"(\b\d+\.\d\ds\b)"), "T");
        // No status means that the program did not exit by itself. The output ends in a line
        // break, so the status becomes an element of its own.
        return (output + (status ? QString("exit %1").arg(*status) : "crash: " + quillo.errors()))
            .split('\n');
    }

    QTemporaryDir scratch;
};

TEST_F(SelfTestCommandTest, AnInstalledTreeWorksAfterItHasBeenMoved) {
    run("cmake", {"--install", buildPath(""), "--prefix", scratch.filePath("first")});
    // The new name has a space and non-ASCII letters, to catch paths that are split or wrongly
    // encoded.
    const QDir root(scratch.filePath("移 动"));
    ASSERT_TRUE(QDir().rename(scratch.filePath("first"), root.path()));
    for (const char* name :
         {"share/applications/quillo.desktop", "share/icons/hicolor/scalable/apps/quillo.svg",
          "share/quillo/Licenses/NOTICE.txt"})
        EXPECT_TRUE(root.exists(name)) << name;
    const QString quillo = root.filePath("bin/quillo");
    // The library is found relative to the program, through "bin/..", so it resolves inside the
    // moved folder and not below the prefix of the installation.
    EXPECT_THAT(run("ldd", {quillo}).toStdString(), HasSubstr("移 动/bin/../lib/quillo/libonnxruntime.so"));
    // The installation brings no models, so this failure is the expected state until the pack is
    // made below.
    EXPECT_THAT(selfTest(quillo), ElementsAre("SELFTEST FAIL load: 缺少模型文件：r1.pak", "exit 1"));

    run(root.filePath("bin/quillo-pack"),
        {"--recognizer", toneModelPath("recognizer.onnx"), "--tokens", toneModelPath("tokens.txt"),
         "--punctuation", toneModelPath("punctuation.onnx"), "--out", root.filePath("share/quillo/Models")});
    // What the tone models make of the spoken sample means nothing, but they must get to hear it.
    EXPECT_TRUE(selfTest(quillo).value(1).startsWith("SELFTEST OK T: "));

    // Stereo at 44.1 kHz, so the sample also has to be converted on its way to the recognizer.
    writeWav(root.filePath("share/quillo/sample.wav"), toneSpeech("你好世界今天天气不错"), 44100, 2);
    EXPECT_THAT(selfTest(quillo),
                ElementsAre("SELFTEST load T", "SELFTEST OK T: 你好世界，今天天气不错。", "exit 0"));

    // Without the second pack the text merely loses its punctuation, and the self-test still
    // succeeds.
    QFile::remove(root.filePath("share/quillo/Models/r2.pak"));
    EXPECT_THAT(selfTest(quillo),
                ElementsAre("SELFTEST load T", "SELFTEST OK T: 你好世界今天天气不错", "exit 0"));
}

TEST_F(SelfTestCommandTest, AMinuteOfSpeechIsCutInItsPausesAndLosesNoWord) {
    // 4.35 s of speech and a pause of 0.65 s, twelve times. The pauses after 16 s and 36 s centre on 19.7 s
    // and 39.7 s.
    Samples recording;
    for (int sentence = 0; sentence < 12; ++sentence)
        recording = joined({recording, toneSpeech("你好世界今天天气不错"), silence(500ms)});
    writeWav(scratch.filePath("long.wav"), recording, 44100);

    // The fourth sentence ends at 3 × 5 + 4.35 = 19.35 s and the fifth starts at 20 s, which puts
    // the middle at 19.675 s. Twenty seconds later the same holds for the eighth. Twelve whole
    // sentences in the result show that no cut went through a word.
    EXPECT_THAT(selfTest(InstalledTree().executable(), {"--selftest-long", scratch.filePath("long.wav")}),
                ElementsAre("SELFTEST load T", "SELFTEST LONG cuts=[19.68,39.68]",
                            "SELFTEST OK T: " + QString("你好世界，今天天气不错。").repeated(12), "exit 0"));
}

TEST_F(SelfTestCommandTest, UsesTheStoredLanguageAndStoresNothing) {
    const InstalledTree tree;
    // For this sample the tone models answer with the language they were asked for, which makes
    // the setting visible in the text.
    writeWav(tree.resource("sample.wav"), toneSpeech("<language>"));
    EXPECT_EQ(selfTest(tree.executable()).value(1), "SELFTEST OK T: auto。");
    EXPECT_FALSE(QFile::exists(scratch.filePath("config/quillo")));

    const QByteArray defaults = R"({"language": "yue"})";
    writeFile(scratch.filePath("config/quillo/defaults.json"), defaults);
    EXPECT_EQ(selfTest(tree.executable()).value(1), "SELFTEST OK T: yue。");
    // Compared as bytes: rewriting the file with the same meaning but other spacing would fail
    // too.
    EXPECT_EQ(readFile(scratch.filePath("config/quillo/defaults.json")), defaults);
}

TEST_F(SelfTestCommandTest, ABadPackOrTokenTableIsAFailureAndNoCrash) {
    const InstalledTree tree;
    const QByteArray pack = readFile(tree.resource("Models/r1.pak"));
    const QByteArray tokens = readFile(tree.resource("Models/r1.dat"));
    struct Case {
        QString file;
        std::optional<QByteArray> contents;
        QString error;
    };
    // Each case spoils one file of a good pair. A pack that cannot be opened is reported by its
    // file name. One that opens but holds no model, or a token table that does not fit the model,
    // is reported as the recognition model. The replacement of 4 bytes by 4 keeps the length, so
    // only the contents can betray it.
    const std::vector<Case> cases{
        {"r1.pak", "", "模型加载失败：r1.pak"},
        {"r1.pak", pack.left(pack.size() / 2), "模型加载失败：r1.pak"},
        {"r1.pak", QByteArray(pack).replace(100, 4, "oops"), "模型加载失败：r1.pak"},
        {"r1.pak", sealed(""), "模型加载失败：识别模型"},
        {"r1.pak", sealed("junk"), "模型加载失败：识别模型"},
        {"r1.dat", std::nullopt, "缺少模型文件：r1.dat"},
        {"r1.dat", "", "模型加载失败：识别模型"},
        {"r1.dat", pack, "模型加载失败：识别模型"},
        {"r1.dat", tokens + "one too 99\n", "模型加载失败：识别模型"},
        {"r1.dat", tokens.left(tokens.indexOf("好")), "模型加载失败：识别模型"},
    };
    for (const Case& test : cases) {
        // The index of the case, from the distance to the first element; this needs the loop
        // variable to be a reference.
        SCOPED_TRACE(&test - cases.data());
        // Both files are restored first, so no case inherits the damage of the one before.
        writeFile(tree.resource("Models/r1.pak"), pack);
        writeFile(tree.resource("Models/r1.dat"), tokens);
        QFile::remove(tree.resource("Models/" + test.file));
        // Without contents the file stays removed, which is the case of a missing file; an empty
        // string writes an empty one.
        if (test.contents)
            writeFile(tree.resource("Models/" + test.file), *test.contents);
        EXPECT_THAT(selfTest(tree.executable()), ElementsAre("SELFTEST FAIL load: " + test.error, "exit 1"));
    }
}

} // namespace
} // namespace quillo::test
