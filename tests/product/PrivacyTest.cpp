#include "desktop/ProductDesktop.h"
#include "desktop/TestApplications.h"
#include "support/Files.h"
#include "support/Testing.h"
#include "support/WaitUntil.h"

#include <QDir>
#include <QRegularExpression>

#include <csignal>

namespace quillo::test {
namespace {

/// strace's spelling of bytes that are not ASCII, as in "\344\275\240".
QString escaped(const QString& text) {
    QString spelling;
    for (const char byte : text.toUtf8())
        spelling += QString("\\%1").arg(static_cast<unsigned char>(byte), 0, 8);
    return spelling;
}

/// Quillo watched by strace from its start, so that the loading of the models is seen too.
struct PrivacyTest : testing::Test, ProductDesktop {
    void launchWatched() {
        writeDefaults(finishedSetup());
        // The calls that reach a network or put bytes into a file.
        const QString watched = "trace=%network,openat,creat,write,writev,pwrite64,pwritev,pwritev2,sendfile,"
                                "copy_file_range,splice,rename,renameat,renameat2";
        // LeakSanitizer cannot work under ptrace.
        const ChildProcess::Environment unleaked{
            {"ASAN_OPTIONS", qEnvironmentVariable("ASAN_OPTIONS") + ":detect_leaks=0"}};
        // -y names the file or socket behind each descriptor, and 400 bytes of each write show what a log or
        // a settings file would be told.
        quillo.emplace("strace",
                       QStringList{"-f", "-qq", "-y", "-s", "400", "-o", calls_.filePath("calls"), "-e",
                                   watched, "--", tree.executable()},
                       unleaked);
        waitUntilReady();
    }

    /// strace ends with Quillo, and with its status.
    void endWatched() {
        const QString children =
            QString::fromLatin1(readFile(QString("/proc/%1/task/%1/children").arg(quillo->pid())).trimmed());
        ASSERT_FALSE(children.isEmpty());
        ASSERT_EQ(kill(children.section(' ', 0, 0).toInt(), SIGTERM), 0);
        EXPECT_EQ(quillo->waitForExit(), 0) << quillo->errors();
    }

    /// The settings, the instance's lock and channel, and the sound server's cookie, which its library keeps.
    bool mayWriteTo(const QString& path) const {
        const QFileInfo file(path);
        const bool isInstanceFile =
            file.path() == qEnvironmentVariable("XDG_RUNTIME_DIR") && file.fileName().startsWith("quillo-");
        const QString settings = configPath("quillo");
        return path.startsWith("/memfd:") || path == "/dev/null" || isInstanceFile || path == settings ||
               path.startsWith(settings + '/') || path.endsWith("/pulse/cookie");
    }

    QStringList calls() const {
        return QString::fromUtf8(readFile(calls_.filePath("calls"))).split('\n', Qt::SkipEmptyParts);
    }

    const QTemporaryDir calls_;
};

TEST_F(PrivacyTest, ADictationReachesNoNetworkAndPutsNothingIntoAFile) {
    Terminal terminal(display);
    launchWatched();
    dictate("你好世界");
    ASSERT_TRUE(waitUntil([&] { return terminal.text() == "你好世界"; })) << terminal.text();
    endWatched();

    const QStringList lines = calls();
    ASSERT_FALSE(lines.filter(QRegularExpression(R"(\bsocket\(AF_UNIX)")).isEmpty()) << "strace saw nothing";
    EXPECT_THAT(lines.filter(QRegularExpression(R"(\b(socket|socketpair)\(AF_(?!UNIX|LOCAL|NETLINK))")),
                testing::IsEmpty());
    EXPECT_THAT(lines.filter(QRegularExpression(R"(sa_family=AF_INET)")), testing::IsEmpty());

    // A write through a descriptor of a file, a file opened to be written, or one put in another's place.
    static const QRegularExpression written(
        R"(\b(?:write|writev|pwrite64|pwritev2?|sendfile|copy_file_range|splice)\(\d+<(/[^>]*)>)");
    static const QRegularExpression opened(
        R"re(\b(?:openat|creat)\([^"]*"([^"]*)"[^)]*O_(?:WRONLY|RDWR|CREAT))re");
    static const QRegularExpression renamed(R"re(\brename(?:at2?)?\(.*"([^"]*)"(?:, \w+)?\) = )re");
    const QString words = escaped("你好");
    QStringList files;
    for (const QString& line : lines) {
        for (const QRegularExpression* pattern : {&written, &opened, &renamed}) {
            const auto match = pattern->match(line);
            if (match.hasMatch() && (!mayWriteTo(match.captured(1)) || line.contains(words)))
                files += line;
        }
    }
    EXPECT_THAT(files, testing::IsEmpty());
    // The text leaves by the clipboard, over the display's socket, and that is where strace sees it.
    EXPECT_FALSE(lines.filter(QRegularExpression(R"(\(\d+<socket:\[)")).filter(words).isEmpty());
    EXPECT_FALSE(quillo->errors().contains("你好")) << quillo->errors();
    EXPECT_FALSE(quillo->output().contains("你好")) << quillo->output();
}

} // namespace
} // namespace quillo::test
