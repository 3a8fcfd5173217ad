/*
 * Installs KeyNameTranslator in the application and checks what tr() then returns for texts that
 * speak of Mac keys, the Mac itself or its login items.
 */
#include "linux/desktop/KeyNameTranslator.h"
#include "base/Translate.h"
#include "support/Testing.h"

#include <QCoreApplication>

namespace quillo::test {
namespace {

TEST(KeyNameTranslator, NamesKeysAndTheMachineAsAPCDoes) {
    KeyNameTranslator translator([] { return x11::PasteShortcut::controlV; });
    // The translator's destructor takes it out of the application again, so the tests do not
    // affect each other.
    QCoreApplication::installTranslator(&translator);
    // The last two texts must come back unchanged, even though one contains the word Control.
    const std::vector<std::pair<const char*, QString>> cases{
        {"已切换应用，文字已复制，请按 ⌘V 粘贴", "已切换应用，文字已复制，请按 Ctrl+V 粘贴"},
        {"右 Command ⌘", "右 Super"},
        {"右 ⌃", "右 Ctrl"},
        {"按住 Option 再打开菜单", "按住 Alt 再打开菜单"},
        {"声音在这台 Mac 上转成文字", "声音在这台电脑上转成文字"},
        {"松开结束", "松开结束"},
        {"Insert Unicode Control Character", "Insert Unicode Control Character"},
    };
    for (const auto& [text, shown] : cases)
        EXPECT_EQ(tr(text), shown);
}

TEST(KeyNameTranslator, SendsTheUserToTheDesktopsOwnPlaceForLoginItems) {
    const char* message = "需要在「系统设置 → 通用 → 登录项」中允许Quillo官网版";
    KeyNameTranslator translator(nullptr, "在「设置 → 会话和启动 → 应用程序自启动」中允许");
    QCoreApplication::installTranslator(&translator);
    EXPECT_EQ(tr(message), "需要在「设置 → 会话和启动 → 应用程序自启动」中允许Quillo官网版");
}

} // namespace
} // namespace quillo::test
