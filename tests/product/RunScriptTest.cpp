/*
 * Runs the real start script against a loopback server that hands out tone models, and checks what
 * it downloads, resumes, rejects, reuses and seals. The fixture lays out a throwaway project whose
 * list names three models; start() then runs the script with the self-test and leaves its status,
 * its errors and the server's requests for the assertions. The download cache, the sealed pack and
 * a remembered folder outlive a single run, so in each test the order of the calls to start() is
 * part of the scenario.
 */
#include "desktop/ChildProcess.h"
#include "support/Files.h"
#include "support/InstalledTree.h"
#include "support/LoopbackServer.h"
#include "support/ProjectPaths.h"
#include "support/Testing.h"
#include "support/ToneSpeech.h"

#include <QCryptographicHash>
#include <QDir>

namespace quillo::test {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

const QString punctuated = "世界，你好。";
const QString noModel = "缺少模型文件：r1.pak";

/// The real script in a project that is already built and whose list of models names the tone models,
/// served from here.
struct RunScriptTest : testing::Test {
    RunScriptTest() {
        run("cp", {"-r", sourcePath("scripts"), project.path()});
        // An empty build step: the tests use what is already built, and starting the script
        // compiles nothing.
        writeFile(project.filePath("scripts/build"), "#!/bin/sh\n");
        // This link has to come first: the next one and keySource lie below "build" and so end up
        // inside the installed tree.
        QFile::link(built.path(), project.filePath("build"));
        QFile::link(buildPath("bin/quillo-pack"), project.filePath("build/bin/quillo-pack"));
        writeFile(keySource, "a key");
        writeWav(built.resource("sample.wav"), toneSpeech("世界你好"));

        // The folder "own" serves twice, as the source of the archive and as the folder given to
        // --models.
        writeFile(project.filePath("own/model.int8.onnx"), recognizer);
        writeFile(project.filePath("own/tokens.txt"), tokens);
        writeFile(project.filePath("own/some-punct-model/model.int8.onnx"), punctuation);
        run("tar", {"-cjf", project.filePath("archive"), "-C", project.filePath("own"), "some-punct-model"});
        server.files = {{"/model", recognizer},
                        {"/tokens", tokens},
                        {"/punct.tar.bz2", readFile(project.filePath("archive"))}};
        // The comment and the blank line must be skipped. The first two addresses name the public
        // host and reach the loopback server only through HF_ENDPOINT. The third checksum is that
        // of the model inside the archive, not of the archive.
        writeFile(
            project.filePath("scripts/models.txt"),
            "# A comment\n\n" + entry("model.int8.onnx", recognizer, "https://huggingface.co/model") +
                entry("tokens.txt", tokens, "https://huggingface.co/tokens") +
                entry("punctuation/model.int8.onnx", punctuation, server.address("/punct.tar.bz2").toUtf8()));
    }

    static QByteArray entry(const QByteArray& name, const QByteArray& contents, const QByteArray& address) {
        return name + ' ' + QCryptographicHash::hash(contents, QCryptographicHash::Sha256).toHex() + ' ' +
               address + '\n';
    }

    /// Runs it from the folder "own" and returns how the self-test's last line ends: its text or its error.
    QString start(const QStringList& arguments = {}) {
        // Afterwards the log holds the requests of this run alone, so an empty log means that
        // nothing was downloaded.
        server.requests.clear();
        // The script is named by a relative path and started from elsewhere, so it has to find its
        // project by itself. The cache path has a space and non-ASCII letters, which breaks any
        // unquoted use of it.
        ChildProcess script("env",
                            QStringList{"--chdir", project.filePath("own"), "../scripts/run"} + arguments +
                                QStringList{"--selftest"},
                            {{"HF_ENDPOINT", server.address("/")},
                             {"XDG_CACHE_HOME", project.filePath("缓 存")},
                             {"no_proxy", "*"}});
        status = script.waitForExit();
        messages = script.errors().toStdString();
        // "SELFTEST OK 0.12s: 世界，你好。" yields "世界，你好。". The full-width colon in an error does not
        // match ": ", so such an error stays in one piece, and no output at all yields an empty
        // string.
        return script.output().trimmed().section(": ", -1);
    }

    const QByteArray recognizer = readFile(toneModelPath("recognizer.onnx"));
    const QByteArray tokens = readFile(toneModelPath("tokens.txt"));
    const QByteArray punctuation = readFile(toneModelPath("punctuation.onnx"));
    const InstalledTree built{InstalledTree::Models::none};
    // Must stay above keySource, whose initializer asks it for a path.
    const QTemporaryDir project;
    const QString keySource = project.filePath("build/generated/PackKey.cpp");
    LoopbackServer server;
    std::optional<int> status;
    std::string messages;
};

TEST_F(RunScriptTest, DownloadsOnceAndSealsAgainOnlyForANewKey) {
    EXPECT_EQ(start(), punctuated) << messages;
    EXPECT_THAT(server.requests, ElementsAre("/model", "/tokens", "/punct.tar.bz2"));
    const QByteArray pack = readFile(built.resource("Models/r1.pak"));

    // With everything in place a second run is silent and leaves the pack as it was, byte for
    // byte.
    EXPECT_EQ(start(), punctuated);
    EXPECT_EQ(messages, "");
    EXPECT_TRUE(readFile(built.resource("Models/r1.pak")) == pack);

    // A changed key makes the old pack useless, but the models in the cache are still good: a new
    // pack appears without a single request.
    writeFile(keySource, "another key");
    EXPECT_EQ(start(), punctuated);
    EXPECT_THAT(server.requests, ElementsAre());
    EXPECT_TRUE(readFile(built.resource("Models/r1.pak")) != pack);
}

TEST_F(RunScriptTest, ExplainsADownloadThatIsCutOffStartsAnywayAndResumesIt) {
    // The recognizer breaks off after 1000 bytes. Those bytes are kept, so the next run asks for
    // the rest, "from 1000".
    server.cutOffAfter = 1000;
    EXPECT_EQ(start(), noModel);
    EXPECT_THAT(messages, AllOf(HasSubstr("Could not download model.int8.onnx from " +
                                          server.address("/model").toStdString()),
                                HasSubstr("HF_ENDPOINT"), HasSubstr("--models DIR")));
    server.cutOffAfter.reset();
    EXPECT_EQ(start(), punctuated) << messages;
    EXPECT_EQ(server.requests.value(0), "/model from 1000");
}

TEST_F(RunScriptTest, StartsOverWhereAServerCannotResumeAndKeepsWhatIsAlreadyWhole) {
    // A partial file that in truth is complete. "/model" is missing from the requests expected
    // below because nothing of it is left to fetch.
    writeFile(project.filePath("缓 存/quillo/models/model.int8.onnx.part"), recognizer);
    server.cutOffAfter = 10;
    EXPECT_EQ(start(), noModel);
    server.cutOffAfter.reset();
    server.honoursRanges = false;
    EXPECT_EQ(start(), punctuated) << messages;
    // The 10 bytes kept from the first run prompt a request for the rest. As the server ignores
    // ranges, the file is then fetched again from its start.
    EXPECT_THAT(server.requests, ElementsAre("/tokens from 10", "/tokens", "/punct.tar.bz2"));
}

TEST_F(RunScriptTest, ThrowsAwayWhatHasTheWrongChecksumAndDoesWithoutPunctuationMeanwhile) {
    const auto sound = server.files;
    // The download itself succeeds, and only the checksum gives the change away.
    server.files["/tokens"] += "extra 99\n";
    EXPECT_EQ(start(), noModel);
    EXPECT_THAT(messages, AllOf(HasSubstr("Wrong checksum"), HasSubstr("Could not download tokens.txt")));

    server.files = sound;
    server.files["/punct.tar.bz2"] = "no archive";
    EXPECT_EQ(start(), "世界你好");
    // "/tokens" without "from" shows that the bad file was not kept as a start to resume. The
    // recognizer was sound and is not fetched again. The broken archive costs only the
    // punctuation, hence the bare text above.
    EXPECT_THAT(server.requests, ElementsAre("/tokens", "/punct.tar.bz2"));

    server.files = sound;
    EXPECT_EQ(start(), punctuated);
    EXPECT_THAT(server.requests, ElementsAre("/punct.tar.bz2"));
}

TEST_F(RunScriptTest, TakesTheModelsFromAFolderAndRemembersIt) {
    EXPECT_EQ(start({"--models", "."}), punctuated) << messages;
    EXPECT_THAT(server.requests, ElementsAre());

    // The second run gets no --models. Had it forgotten the folder, it would have asked the server
    // for models; instead it reads the folder afresh and does without the punctuation that is now
    // gone.
    QDir(project.filePath("own/some-punct-model")).removeRecursively();
    EXPECT_EQ(start(), "世界你好");
    EXPECT_THAT(server.requests, ElementsAre());
}

TEST_F(RunScriptTest, StopsAtAFolderWhoseModelsAreMissingOrBad) {
    // Standard output stays empty because the script gives up before the self-test: a folder the
    // user named is not replaced by a download.
    EXPECT_EQ(start({"--models", "absent"}), "");
    EXPECT_EQ(status, 1);
    EXPECT_THAT(messages, HasSubstr("absent must hold model.int8.onnx"));

    writeFile(project.filePath("own/tokens.txt"), "junk");
    EXPECT_EQ(start({"--models", "."}), "");
    EXPECT_EQ(status, 1);
    EXPECT_THAT(messages, HasSubstr("line 1 of the token table"));
}

} // namespace
} // namespace quillo::test
