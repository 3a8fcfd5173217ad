/*
 * Checks the tray icon and its menu in a running Quillo, in a classic X11 tray by real clicks and
 * keys, and through a panel on the message bus by reading and choosing menu entries. In each test
 * the tray or panel and Quillo start separately, so the icon has to turn up by itself; hence the
 * waiting.
 */
#include "NotifierPanel.h"
#include "desktop/ProductDesktop.h"
#include "support/Testing.h"
#include "support/WaitUntil.h"

#include <QFile>

namespace quillo::test {
namespace {

using testing::Contains;
using testing::ElementsAre;

struct TrayTest : testing::Test, ProductDesktop {
    /// Those on screen, embedded ones and menus too.
    static QStringList quillosWindows() {
        // The exit status is ignored because xdotool also fails when nothing matches, which here
        // is simply an empty list.
        ChildProcess search("xdotool", {"search", "--onlyvisible", "--class", "quillo"});
        search.waitForExit();
        return search.output().split('\n', Qt::SkipEmptyParts);
    }

    static bool showsWindows(int count) {
        return waitUntil([count] { return quillosWindows().size() == count; });
    }
};

TEST_F(TrayTest, TheIconAppearsInEachTrayThatStartsLaterAndAClickOpensItsMenu) {
    launchReady();
    std::optional<ChildProcess> tray;
    for (int start = 0; start < 2; ++start) {
        tray.reset();
        // The old icon must be gone first, or the wait for one window could be satisfied by it.
        ASSERT_TRUE(showsWindows(0));
        tray.emplace("trayer", QStringList{"--edge", "top", "--align", "left", "--height", "24"});
        ASSERT_TRUE(showsWindows(1));
    }
    // The tray is 24 pixels high in the top left corner, so this hits the middle of its first
    // icon.
    run("xdotool", {"mousemove", "12", "12", "click", "1"});
    ASSERT_TRUE(showsWindows(2));
    // One step down lands on the hotwords: the hint and the separator above them cannot be chosen.
    run("xdotool", {"key", "Down", "Return"});
    display.waitForWindow("Quillo官网版-热词");
}

TEST_F(TrayTest, APanelOnTheBusThatStartsLaterGetsTheIconAndItsMenu) {
    launchReady();
    NotifierPanel panel(bus.connect());
    ASSERT_TRUE(waitUntil([&] { return panel.hasIcon(); }));
    EXPECT_THAT(panel.openMenu(), ElementsAre("按住 右 Ctrl 说话", "", "热词…", "选择麦克风", "设置…",
                                              "意见反馈…", "", "退出Quillo官网版"));
    panel.choose("退出Quillo官网版");
    EXPECT_EQ(quillo->waitForExit(), 0) << quillo->errors();
}

TEST_F(TrayTest, WithoutModelsTheMenusReloadBringsItToLifeOnceTheyAreThere) {
    ASSERT_TRUE(QFile::rename(tree.resource("Models"), tree.resource("Aside")));
    NotifierPanel panel(bus.connect());
    writeDefaults(finishedSetup());
    launch();
    ASSERT_TRUE(waitUntil([&] { return panel.hasIcon() && panel.openMenu().contains("识别引擎不可用"); }));

    // The program keeps running while its models return, so only the reload can make it ready.
    ASSERT_TRUE(QFile::rename(tree.resource("Aside"), tree.resource("Models")));
    panel.choose("重新加载识别引擎");
    waitUntilReady();
    EXPECT_THAT(panel.openMenu(), Contains("按住 右 Ctrl 说话"));
}

} // namespace
} // namespace quillo::test
