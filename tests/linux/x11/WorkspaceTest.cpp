/*
 * Opens real windows on a test display and checks how the workspace turns them into applications:
 * which is in front, who owns the windows, what a process is called, and when one starts or quits.
 * Window changes reach the workspace with a delay, so the tests poll with waitUntil before they
 * compare. The last test covers the permissions, which depend on the kind of login session.
 */
#include "desktop/TestDisplay.h"
#include "desktop/TestSoundServer.h"
#include "linux/x11/X11Permissions.h"
#include "linux/x11/X11Workspace.h"
#include "support/Files.h"
#include "support/Testing.h"
#include "support/WaitUntil.h"

#include <QStandardPaths>

#include <csignal>

namespace quillo::test {
namespace {

using testing::ElementsAre;

struct X11WorkspaceTest : testing::Test {
    bool isInFront(ProcessID pid) {
        const auto front = workspace.frontApplication();
        return front && front->pid == pid;
    }

    TestDisplay display;
    // Declared after the display, so it is created once the server runs and destroyed before the
    // display goes.
    X11Workspace workspace{"own"};
};

TEST_F(X11WorkspaceTest, FollowsAChatApplicationFromLaunchToQuit) {
    QStringList events;
    // Makes a handler for one kind of event. They share one list, so an event too many or of the
    // wrong kind shows up there.
    const auto record = [&](const char* what) {
        return [&events, what](const RunningApplication& app) { events.append(what + app.identifier); };
    };
    const auto launches = workspace.applicationLaunched.connect(record("launched "));
    const auto activations = workspace.applicationActivated.connect(record("activated "));
    const auto terminations = workspace.applicationTerminated.connect(record("terminated "));
    EXPECT_EQ(workspace.frontApplication(), std::nullopt);

    ChildProcess chat("zenity", {"--entry", "--class=WeChat"});
    // Launch and activation may come in either order, so they are counted here and compared
    // without regard to order below.
    ASSERT_TRUE(waitUntil([&] { return events.size() == 2; }));
    EXPECT_EQ(workspace.frontApplication(),
              (RunningApplication{chat.pid(), "com.tencent.xinWeChat", "WeChat"}));
    EXPECT_EQ(workspace.application(chat.pid()), workspace.frontApplication());
    EXPECT_EQ(workspace.processName(chat.pid()), "zenity");
    EXPECT_EQ(workspace.programName(chat.pid()), "zenity");

    workspace.requestQuit(chat.pid());
    // Waits for the process as well as the event, since the names must be gone only once the
    // process is.
    ASSERT_TRUE(waitUntil([&] { return events.size() == 3 && !chat.isRunning(); }));
    EXPECT_THAT(events, testing::UnorderedElementsAre("launched com.tencent.xinWeChat",
                                                      "activated com.tencent.xinWeChat",
                                                      "terminated com.tencent.xinWeChat"));
    EXPECT_EQ(workspace.processName(chat.pid()), std::nullopt);
    EXPECT_EQ(workspace.programName(chat.pid()), std::nullopt);
}

TEST_F(X11WorkspaceTest, NamesAProgramInFullWhereTheKernelCutsItsName) {
    TestSoundServer sound;
    const QTemporaryDir folder;
    const QString recorder = folder.filePath("gnome-sound-recorder");
    // The link runs an ordinary recorder under a long name, which is then the name of the process.
    ASSERT_TRUE(QFile::link(QStandardPaths::findExecutable("parec"), recorder));
    const QString script = folder.filePath("quillo-long-named-script");
    // Waiting for a line of input keeps the script alive. Its process runs the shell, but the name
    // wanted is the script's.
    writeFile(script, "#!/bin/sh\nread line\n");
    QFile::setPermissions(script, QFile::ReadOwner | QFile::ExeOwner);

    const ChildProcess recording(recorder, {"--raw", "--device=microphone"});
    const ChildProcess waiting(script, {});
    // A recording stream proves that the recorder has really started, and not just been forked.
    ASSERT_TRUE(waitUntil([&] { return sound.recordingStreamCount() == 1; }));
    for (const auto& [process, name] :
         {std::pair(recording.pid(), "gnome-sound-recorder"), {waiting.pid(), "quillo-long-named-script"}}) {
        // The kernel keeps 15 characters: gnome-sound-recorder becomes gnome-sound-rec. The
        // program's name has to come from elsewhere to be whole.
        EXPECT_EQ(workspace.processName(process), QString(name).left(15));
        EXPECT_EQ(workspace.programName(process), name);
    }
}

TEST_F(X11WorkspaceTest, AWindowWithoutAPidIsAnApplicationOfItsOwn) {
    const ChildProcess first("xev", {"-name", "first", "-event", "mouse"});
    display.focus(display.waitForWindow("first"));
    const ProcessID firstID = workspace.frontApplication().value().pid;
    const ChildProcess second("xev", {"-name", "second", "-event", "mouse"});
    display.focus(display.waitForWindow("second"));

    // A window that names no process gets a negative ID, which cannot clash with a real one. The
    // second window has its own, or the first would still count as in front.
    EXPECT_LT(firstID, 0);
    EXPECT_FALSE(isInFront(firstID));
    workspace.activate(firstID);
    EXPECT_TRUE(waitUntil([&] { return isInFront(firstID); }));
}

TEST_F(X11WorkspaceTest, HidesAndShowsOtherApplications) {
    const ChildProcess other("zenity", {"--entry"});
    ASSERT_TRUE(waitUntil([&] { return !workspace.windowOwners().empty(); }));
    workspace.hideOtherApplications();
    ASSERT_TRUE(waitUntil([&] { return workspace.windowOwners().empty(); }));
    workspace.unhideAllApplications();
    ASSERT_TRUE(waitUntil([&] { return !workspace.windowOwners().empty(); }));
    // Showing them again must bring back this one owner, once and under its real process ID.
    EXPECT_THAT(workspace.windowOwners(), ElementsAre(other.pid()));
}

TEST_F(X11WorkspaceTest, AVanishedWindowOrServerIsNoError) {
    // Points the active window at one that does not exist. A front application is still returned,
    // merely without an identity; with the server gone there is none at all.
    run("xprop", {"-root", "-f", "_NET_ACTIVE_WINDOW", "32c", "-set", "_NET_ACTIVE_WINDOW", "0x7600001"});
    EXPECT_EQ(workspace.frontApplication().value().identifier, "");

    display.server().sendSignal(SIGTERM);
    display.server().waitForExit();
    EXPECT_EQ(workspace.frontApplication(), std::nullopt);
}

TEST(X11Permissions, AreGrantedOnX11AndNotOnWayland) {
    const TestDisplay display;
    const x11::Connection connection;
    X11Permissions onX11(connection);
    EXPECT_TRUE(onX11.isTrustedForAccessibility() && onX11.canListenToEvents());
    EXPECT_EQ(onX11.unsupportedDesktopNotice(), std::nullopt);

    // The connection stays the same, so it is the session type alone that turns the answers round.
    // The object is made after the variable is set, and the variable lasts to the end of the test.
    const ScopedVariable login("XDG_SESSION_TYPE", "wayland");
    X11Permissions onWayland(connection);
    EXPECT_FALSE(onWayland.isTrustedForAccessibility() || onWayland.canListenToEvents());
    EXPECT_TRUE(onWayland.unsupportedDesktopNotice().value().contains("X11"));
}

} // namespace
} // namespace quillo::test
