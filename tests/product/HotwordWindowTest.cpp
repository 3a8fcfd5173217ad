/*
 * Follows a hotword from the keyboard into the hotword window, the settings and the next
 * dictation. Two physical keys are remapped to Chinese characters, so that tapping them types a
 * name. The same words are then dictated before and after the entry.
 */
#include "desktop/ProductDesktop.h"
#include "desktop/TestApplications.h"
#include "support/Testing.h"
#include "support/WaitUntil.h"

#include <QJsonArray>

namespace quillo::test {
namespace {

/// Stands in for an input method. Unlike `xdotool type` it leaves the key so, however late Quillo reads it.
void makeKeyType(PhysicalKey key, char32_t character) {
    constexpr xcb_keysym_t unicodeKeysyms = 0x1000000;
    // Keysyms for Unicode characters are the code point plus this offset: 张, U+5F20, becomes
    // 0x1005F20.
    const xcb_keysym_t symbol = unicodeKeysyms + character;
    const x11::Connection connection;
    ASSERT_TRUE(connection.succeeded(xcb_change_keyboard_mapping_checked(
        connection.get(), 1, static_cast<xcb_keycode_t>(key), 1, &symbol)));
}

struct HotwordWindowTest : testing::Test, ProductDesktop {};

TEST_F(HotwordWindowTest, AHotwordTypedInTheWindowCorrectsTheNextDictation) {
    makeKeyType(PhysicalKey::a, U'张');
    makeKeyType(PhysicalKey::c, U'珊');
    Terminal terminal(display);
    launchReady();
    dictate("章三来了");
    ASSERT_TRUE(waitUntil([&] { return terminal.text() == "章三来了"; })) << terminal.text();

    EXPECT_EQ(ChildProcess(tree.executable(), {"--show", "hotwords"}).waitForExit(), 0);
    display.focus(display.waitForWindow("Quillo官网版-热词"));
    keyboard.tap(PhysicalKey::a);
    keyboard.tap(PhysicalKey::c);
    // The entry must be stored before the next take begins.
    ASSERT_TRUE(waitUntil([&] { return readDefaults()["hotwords"] == QJsonArray{"张珊"}; }));

    terminal.focus();
    dictate("章三来了");
    // The uncorrected first take still stands in front.
    EXPECT_TRUE(waitUntil([&] { return terminal.text() == "章三来了张珊来了"; })) << terminal.text();
}

} // namespace
} // namespace quillo::test
