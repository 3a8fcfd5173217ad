/*
 * Tests the login item against real autostart entries in a temporary configuration folder. Some
 * tests let the class write the entry and have it launched; others write the entry by hand and
 * check which status is read from it. The executable is a small script that proves it ran by
 * leaving a file, so both its path and its lack of arguments are checked.
 */
#include "linux/desktop/AutostartLoginItem.h"
#include "desktop/ChildProcess.h"
#include "support/Files.h"
#include "support/Testing.h"
#include "support/WaitUntil.h"

#include <QTemporaryDir>

namespace quillo::test {
namespace {

using Status = LoginItem::Status;

struct AutostartLoginItemTest : testing::Test {
    /// A program that leaves a file beside itself when it is started without arguments.
    QString makeProgram(const QString& folder) const {
        QString program = home.filePath(folder + "/quillo");
        writeFile(program, "#!/bin/sh\n[ $# = 0 ] && touch \"$0.ran\"\n");
        QFile::setPermissions(program, QFile::ReadOwner | QFile::ExeOwner);
        return program;
    }

    // The order of these members matters: the folder must exist before the variable points to it,
    // and it is removed only after the variable's guard is gone.
    QTemporaryDir home;
    ScopedVariable configuration{"XDG_CONFIG_HOME", home.path()};
    QString entry = home.filePath("autostart/quillo.desktop");
};

TEST_F(AutostartLoginItemTest, TheDesktopStartsTheExecutableWhateverItsPath) {
    // Beyond the plain one, the folder names hold characters with a meaning in desktop entries or
    // the shell: spaces, percent signs, equals signs, quotes, dollars, backticks and backslashes.
    for (const char* folder : {"plain", "我的 应用", "100% %f", "a=b", R"(q"uo'te $HOME `id` back\slash)"}) {
        SCOPED_TRACE(folder);
        const QString program = makeProgram(folder);
        AutostartLoginItem item(program);
        EXPECT_EQ(item.status(), Status::notRegistered);
        ASSERT_TRUE(item.registerItem());
        EXPECT_EQ(item.status(), Status::enabled);

        // Launches the entry as a desktop would, so the quoting is judged by another reader than
        // the class itself.
        run("gio", {"launch", entry});
        // The program runs on its own after the launch, so its file may take a moment to appear.
        EXPECT_TRUE(waitUntil([&] { return QFile::exists(program + ".ran"); }));
        // Removes the entry, as the next round expects to start unregistered.
        EXPECT_TRUE(item.unregisterItem());
    }
}

TEST_F(AutostartLoginItemTest, ReadsEntriesThatOthersHaveWritten) {
    const QString program = makeProgram("bin");
    ASSERT_TRUE(QFile::link(program, home.filePath("shortcut")));
    // Lets the bare name "shortcut" be found, which is a link to the program.
    const ScopedVariable path("PATH", home.path());
    const QString exec = "Exec=" + program + "\n";
    // Hidden counts only in the main group, so the third entry stays enabled. An entry for another
    // quillo, existing or gone, is notFound. One that starts a different program, or only has Exec
    // in a comment, is notRegistered.
    const QList<std::pair<QString, Status>> cases{
        {exec, Status::enabled},
        {"Exec = shortcut %U\nHidden=false\n", Status::enabled},
        {exec + "[Desktop Action other]\nHidden=true\n", Status::enabled},
        {exec + "Hidden=true\n", Status::requiresApproval},
        {exec + "X-GNOME-Autostart-enabled=false\n", Status::requiresApproval},
        {"Exec=" + makeProgram("moved") + "\n", Status::notFound},
        {"Exec=/gone/bin/quillo --show settings\n", Status::notFound},
        {"Exec=\"" + program + "-old\"\n", Status::notRegistered},
        {"Exec=xterm -e quillo\n", Status::notRegistered},
        {"#" + exec, Status::notRegistered},
    };
    for (const auto& [keys, status] : cases) {
        writeFile(entry, "[Desktop Entry]\n" + keys.toUtf8());
        EXPECT_EQ(AutostartLoginItem(program).status(), status) << keys;
    }
}

TEST_F(AutostartLoginItemTest, AMovedCopyTakesTheEntryOverWithoutSwitchingItBackOn) {
    // A path that the entry can only start through the shell.
    AutostartLoginItem before(makeProgram("before 100% a=b"));
    AutostartLoginItem after(makeProgram("after"));
    ASSERT_TRUE(before.registerItem());
    // Switches the entry off, as a desktop's own settings would.
    writeFile(entry, readFile(entry) + "Hidden=true\n");
    EXPECT_EQ(after.status(), Status::notFound);

    // Registering puts the new path in the entry but keeps it switched off, so the result is
    // requiresApproval. The first copy then finds an entry that is no longer its own.
    ASSERT_TRUE(after.registerItem());
    EXPECT_EQ(after.status(), Status::requiresApproval);
    EXPECT_EQ(before.status(), Status::notFound);
}

TEST_F(AutostartLoginItemTest, NamesTheDesktopsPlaceForSwitchingTheEntryBackOn) {
    // The search path names just one folder, which does not exist yet, so a tool installed on the
    // machine cannot affect the answers.
    const ScopedVariable path("PATH", home.filePath("bin"));
    // Makes the temporary folder the home, which is why the expected texts can shorten the path to
    // a tilde.
    const ScopedVariable userHome("HOME", home.path());
    const std::vector<std::pair<const char*, QString>> cases{
        {"KDE", "在「系统设置 → 自动启动」中允许"},
        {"XFCE", "在「设置 → 会话和启动 → 应用程序自启动」中允许"},
        {"X-Cinnamon", "在「系统设置 → 启动应用程序」中允许"},
        {"ubuntu:GNOME",
         "在 ~/autostart/quillo.desktop 中删去 Hidden=true 和 X-GNOME-Autostart-enabled=false，以允许"},
        {"", "在 ~/autostart/quillo.desktop 中删去 Hidden=true 和 X-GNOME-Autostart-enabled=false，以允许"},
    };
    for (const auto& [desktops, place] : cases)
        EXPECT_EQ(AutostartLoginItem::whereToAllow(desktops), place) << desktops;

    makeProgram("bin");
    // Any executable of this name will do: once it can be found, the advice names the tool instead
    // of the file.
    ASSERT_TRUE(QFile::rename(home.filePath("bin/quillo"), home.filePath("bin/gnome-session-properties")));
    EXPECT_EQ(AutostartLoginItem::whereToAllow("ubuntu:GNOME"), "在「启动应用程序」中允许");
}

TEST_F(AutostartLoginItemTest, SaysWhichFileItCouldNotChange) {
    // A folder in the entry's place makes both writing and removing fail, whatever rights the test
    // runs with.
    ASSERT_TRUE(QDir().mkpath(entry));
    AutostartLoginItem item(makeProgram("bin"));
    for (const auto& result : {item.registerItem(), item.unregisterItem()}) {
        ASSERT_FALSE(result);
        EXPECT_TRUE(result.error().contains(entry));
    }
}

} // namespace
} // namespace quillo::test
