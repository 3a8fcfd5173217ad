/*
 * Checks how Quillo starts, hands over and ends: second launches, successors, crashes, signals,
 * and the loss of the display or the session manager. Most tests bring it into a certain state,
 * wait until that state can be seen from outside, and then send the signal or take something away.
 * The exit status, the speaker's mute state and the settings tell whether it ended in order. A
 * held file and a real session manager provide states that could not be timed otherwise.
 */
#include "desktop/ProductDesktop.h"
#include "linux/system/FileDescriptor.h"
#include "support/Files.h"
#include "support/Testing.h"
#include "support/WaitUntil.h"

#include <QDir>

#include <fcntl.h>

#include <csignal>

namespace quillo::test {
namespace {

constexpr const char* wizardTitle = "欢迎使用Quillo官网版";
constexpr const char* alertTitle = "Quillo官网版";

/// While it lives, whoever opens the file is kept waiting.
class HeldFile {
public:
    // A write lease makes the kernel block another process's open until the lease is given up or
    // its time limit runs out. It is granted just while nobody else has the file open, so take it
    // before the launch. O_CLOEXEC keeps the descriptor out of programs started later.
    explicit HeldFile(const QString& path) : file_(open(QFile::encodeName(path), O_RDWR | O_CLOEXEC)) {
        // The holder is told of an opener by a signal; this one is ignored.
        if (fcntl(file_.get(), F_SETSIG, SIGURG) != 0 || fcntl(file_.get(), F_SETLEASE, F_WRLCK) != 0)
            throw std::runtime_error("cannot take a lease on " + path.toStdString());
    }

    // Once an opener waits, the kernel reports the type the lease has to change to, which is no
    // longer F_WRLCK.
    bool isAwaited() const { return fcntl(file_.get(), F_GETLEASE) != F_WRLCK; }

private:
    // Closing the file gives up the lease and lets the opener go on.
    const FileDescriptor file_;
};

/// The X session manager `xsm`, which takes SIGTERM for a logout. Programs started while it exists join it.
class SessionManager {
public:
    // The start-up file must exist before xsm runs, as it prints the address that is read as the
    // first line. An old saved session is removed so that a later look at it cannot find another
    // run's programs.
    SessionManager() {
        writeFile(QDir::home().filePath(".xsmstartup"), "printenv SESSION_MANAGER\n");
        QFile::remove(savedSessionPath());
        process_.emplace("xsm", QStringList());
        address_.emplace("SESSION_MANAGER", process_->waitForFirstLine());
    }

    static QString savedSessionPath() { return QDir::home().filePath(".XSM-Default"); }

    void logOut() { process_->sendSignal(SIGTERM); }
    void crash() { process_->sendSignal(SIGKILL); }

private:
    std::optional<ChildProcess> process_;
    // Declared after the process and so destroyed first: the variable is restored before the
    // manager goes.
    std::optional<ScopedVariable> address_;
};

// Looks through the links in /proc for an open file with the lock's name. This tells that a
// process has got as far as the lock, not that it holds it.
bool hasOpenedTheLock(const ChildProcess& process) {
    const auto files = QDir(QString("/proc/%1/fd").arg(process.pid())).entryInfoList(QDir::Files);
    return std::ranges::any_of(files, [](const QFileInfo& file) {
        return QFileInfo(file.symLinkTarget()).fileName().startsWith("quillo-:");
    });
}

struct ProcessLifeTest : testing::Test, ProductDesktop {
    std::optional<int> launchAgain(const QStringList& arguments = {}) {
        return ChildProcess(tree.executable(), arguments).waitForExit();
    }

    static QFileInfoList channels() {
        // Sockets are not regular files; QDir lists them under System.
        return QDir(qEnvironmentVariable("XDG_RUNTIME_DIR")).entryInfoList({"quillo-*.socket"}, QDir::System);
    }
};

TEST_F(ProcessLifeTest, ASecondLaunchHandsOverAndExits) {
    launchReady();
    EXPECT_EQ(launchAgain(), 0);
    waitForOverlay(Overlay::Display::other);

    EXPECT_EQ(launchAgain({"--show", "hotwords"}), 0);
    display.waitForWindow("Quillo官网版-热词");

    ASSERT_EQ(channels().size(), 1);
    EXPECT_FALSE(channels()[0].permissions() & (QFile::WriteGroup | QFile::WriteOther));
}

TEST_F(ProcessLifeTest, ASuccessorWaitsAndTakesOver) {
    launchReady();
    ChildProcess successor(tree.executable(), {"--show", "hotwords"}, {{"QUILLO_SUCCESSOR", "1"}});
    // Signalled any earlier, the first instance might be gone before the successor had to wait for
    // it.
    ASSERT_TRUE(waitUntil([&] { return hasOpenedTheLock(successor); }));
    quillo->sendSignal(SIGTERM);
    EXPECT_EQ(quillo->waitForExit(), 0) << quillo->errors();
    const QString window = display.waitForWindow("Quillo官网版-热词");
    // The window must belong to the successor, not to the instance that was asked to end.
    EXPECT_EQ(run("xdotool", {"getwindowpid", window}).toInt(), successor.pid());
}

TEST_F(ProcessLifeTest, AfterACrashDuringATakeTheNextLaunchRunsAndUnmutesTheSpeaker) {
    launchReady();
    hold();
    ASSERT_TRUE(waitUntil([this] { return sound.isSpeakerMuted(); }));
    // SIGKILL leaves no chance to unmute, so the next launch has to do it.
    quillo->sendSignal(SIGKILL);
    quillo->waitForExit();
    keyboard.release(hotkey);

    launch({"--show", "hotwords"});
    display.waitForWindow("Quillo官网版-热词");
    EXPECT_TRUE(waitUntil([this] { return !sound.isSpeakerMuted(); }));
    // The lock and channel of the killed process must not keep the new one from taking requests.
    EXPECT_EQ(launchAgain({"--show", "settings"}), 0);
    display.waitForWindow("Quillo官网版-设置");
}

TEST_F(ProcessLifeTest, ASignalDuringATakeEndsItInOrder) {
    for (const int number : {SIGTERM, SIGINT}) {
        launchReady();
        hold();
        ASSERT_TRUE(waitUntil([this] { return sound.isSpeakerMuted(); }));
        quillo->sendSignal(number);
        EXPECT_EQ(quillo->waitForExit(), 0) << quillo->errors();
        // Checked without a wait: the speaker has to be back by the time the process has exited.
        EXPECT_FALSE(sound.isSpeakerMuted());
        // hold() left the key down, and the next round presses it again.
        keyboard.release(hotkey);
    }
}

TEST_F(ProcessLifeTest, ControlZDoesNotSuspendItWithTheHotkeyInItsHands) {
    launchReady();
    quillo->sendSignal(SIGTSTP);
    // The overlay can answer the hotkey only if the process was not stopped by the signal.
    hold();
    keyboard.release(hotkey);
    // The system itself drops the signal where no shell could resume the process, as on a build machine.
    const QString status = readFile(QString("/proc/%1/status").arg(quillo->pid()));
    // SigIgn is a hexadecimal mask in which signal n has bit n - 1. With SIGTSTP as 20, the mask
    // 80000 shifted right by 19 leaves 1.
    const auto ignored = status.section("SigIgn:", 1).section('\n', 0, 0).trimmed().toULongLong(nullptr, 16);
    EXPECT_TRUE(ignored >> (SIGTSTP - 1) & 1);
}

TEST_F(ProcessLifeTest, LosingTheDisplayDuringATakeEndsItInOrder) {
    launchReady();
    hold();
    ASSERT_TRUE(waitUntil([this] { return sound.isSpeakerMuted(); }));
    display.server().sendSignal(SIGTERM);
    EXPECT_EQ(quillo->waitForExit(), 0) << quillo->errors();
    EXPECT_FALSE(sound.isSpeakerMuted());
}

TEST_F(ProcessLifeTest, ASignalDuringAModelLoadEndsItInOrder) {
    writeDefaults(finishedSetup());
    for (const int number : {SIGTERM, SIGINT}) {
        // A new lease for each round, taken before the launch so that the load is sure to run into
        // it.
        std::optional<HeldFile> pack(tree.resource("Models/r1.pak"));
        launch();
        ASSERT_TRUE(waitUntil([&] { return pack->isAwaited(); }));
        quillo->sendSignal(number);
        // The channel goes while the load is still blocked, which shows that the signal was acted
        // on before the file was let go.
        ASSERT_TRUE(waitUntil([] { return channels().isEmpty(); }));
        pack.reset();
        EXPECT_EQ(quillo->waitForExit(), 0) << quillo->errors();
    }
}

TEST_F(ProcessLifeTest, NeitherTheWizardNorItsQuestionHoldsUpASignal) {
    launch();
    display.focus(display.waitForWindow(wizardTitle));
    run("xdotool", {"key", "ctrl+w"});
    display.waitForWindow(alertTitle);
    quillo->sendSignal(SIGTERM);
    EXPECT_EQ(quillo->waitForExit(), 0) << quillo->errors();
    // The settings name a hotkey although the wizard was never finished.
    EXPECT_EQ(readDefaults().value("hotkey").toString(), "rightControl");
}

TEST_F(ProcessLifeTest, TheWizardDoesNotHoldUpALogoutAndTheDesktopDoesNotRememberIt) {
    // Must come before the launch, since Quillo learns of the manager from the environment it
    // inherits.
    SessionManager manager;
    launch();
    display.focus(display.waitForWindow(wizardTitle));
    manager.logOut();
    EXPECT_EQ(quillo->waitForExit(), 0) << quillo->errors();
    EXPECT_FALSE(readFile(SessionManager::savedSessionPath()).contains("quillo"));
}

TEST_F(ProcessLifeTest, LosingTheSessionManagerDuringATakeUnmutesTheSpeaker) {
    SessionManager manager;
    launchReady();
    hold();
    ASSERT_TRUE(waitUntil([this] { return sound.isSpeakerMuted(); }));
    manager.crash();
    // Here the exit status is 1 and not 0, yet the speaker is given back all the same.
    EXPECT_EQ(quillo->waitForExit(), 1) << quillo->errors();
    EXPECT_FALSE(sound.isSpeakerMuted());
}

TEST_F(ProcessLifeTest, OnWaylandItSaysSoBeforeAnythingElse) {
    launch({}, {{"XDG_SESSION_TYPE", "wayland"}});
    display.focus(display.waitForWindow(alertTitle));
    keyboard.tap(PhysicalKey::enter);
    display.waitForWindow(wizardTitle);
}

TEST_F(ProcessLifeTest, ASignalDuringALaunchAlertEndsItWithoutStartingUp) {
    // Start-up would give the speaker back at once, as after a crash.
    const QJsonObject leftMuted{{"outputMutedDeviceUID", "speaker"}};
    const QTemporaryDir elsewhere;
    const QString translocated = elsewhere.filePath("AppTranslocation/1/Quillo");
    const std::vector<std::pair<const char*, std::function<void()>>> cases{
        {"install location",
         [&] {
             // Renaming needs the parent folder to exist and the target itself not to.
             ASSERT_TRUE(QDir().mkpath(QFileInfo(translocated).path()));
             ASSERT_TRUE(QDir().rename(tree.path(), translocated));
             // Started by its new path, because the tree still names the old one.
             quillo.emplace(translocated + "/bin/quillo", QStringList());
         }},
        {"other edition",
         [&] {
             const ChildProcess edition("xterm", {"-class", "com.tarnwick.quillo", "-title", "edition"});
             display.waitForWindow("edition");
             launch();
             // The other edition's window closes when this function returns, so the alert has to
             // be up before that.
             display.waitForWindow(alertTitle);
         }},
        {"Wayland notice",
         [&] {
             launch({}, {{"XDG_SESSION_TYPE", "wayland"}});
         }},
    };
    for (const auto& [alert, launchWithAlert] : cases) {
        SCOPED_TRACE(alert);
        // The speaker is muted and the settings say by whom. Both must be unchanged after the
        // exit, or start-up has run behind the alert.
        sound.setSpeakerMuted(true);
        writeDefaults(finishedSetup(leftMuted));
        launchWithAlert();
        display.waitForWindow(alertTitle);
        quillo->sendSignal(SIGTERM);
        EXPECT_EQ(quillo->waitForExit(), 0) << quillo->errors();
        EXPECT_TRUE(sound.isSpeakerMuted());
        EXPECT_EQ(readDefaults().value("outputMutedDeviceUID").toString(), "speaker");
        // Puts the tree back for the next case, which launches it from its usual place.
        if (QFile::exists(translocated)) {
            ASSERT_TRUE(QDir().rename(translocated, tree.path()));
        }
    }
}

TEST(WithoutADisplay, ItPrintsOneLineAndFails) {
    const InstalledTree tree(InstalledTree::Models::none);
    const std::vector<std::pair<ChildProcess::Environment, QString>> cases{
        {{}, "DISPLAY"},
        {{{"DISPLAY", "/nowhere"}}, "DISPLAY"},
        {{{"WAYLAND_DISPLAY", "wayland-0"}}, "X11 登录"}};
    for (const auto& [environment, mention] : cases) {
        ChildProcess quillo(tree.executable(), {}, environment);
        EXPECT_EQ(quillo.waitForExit(), 1);
        // One line break means one line, with nothing from the libraries around it.
        EXPECT_EQ(quillo.errors().count('\n'), 1);
        EXPECT_TRUE(quillo.errors().contains(mention)) << quillo.errors();
    }
}

} // namespace
} // namespace quillo::test
