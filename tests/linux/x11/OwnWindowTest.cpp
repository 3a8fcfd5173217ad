/*
 * Runs a small program with a text field of its own as a child and follows the words it prints, to
 * check that holding the hotkey neither takes the focus from it nor hinders a paste with V.
 */
#include "desktop/TestApplications.h"
#include "desktop/TestKeyboard.h"
#include "support/Testing.h"
#include "support/WaitUntil.h"

namespace quillo::test {
namespace {

TEST(OwnWindow, StaysActiveWhileTheHotkeyIsHeldAndPastesFromQuillosClipboard) {
    const TestDisplay display;
    const TestKeyboard user;
    ChildProcess field(QUILLO_OWN_FIELD, {"-platform", "xcb"});
    ASSERT_TRUE(waitUntil([&] { return field.output() == "active\n"; }));

    user.press(PhysicalKey::rightControl);
    letTimePass(500ms); // Qt gives the focus a moment to come back.
    user.tap(PhysicalKey::v);
    user.release(PhysicalKey::rightControl);
    ASSERT_TRUE(waitUntil([&] { return field.output().endsWith("copied\n"); }));

    const KeyLogger otherWindow(display);
    ASSERT_TRUE(waitUntil([&] { return field.output().endsWith("inactive\n"); }));
    // The whole output is compared, so an inactive printed during the hold would show up before
    // copied.
    EXPECT_EQ(field.output(), "active\ncopied\ninactive\n");
}

} // namespace
} // namespace quillo::test
