#include "desktop/ProductDesktop.h"
#include "desktop/TestApplications.h"
#include "support/Testing.h"
#include "support/WaitUntil.h"

namespace quillo::test {
namespace {

struct SoundServerTest : testing::Test, ProductDesktop {
    bool speakerBecomes(bool muted) {
        return waitUntil([&] { return sound.isSpeakerMuted() == muted; });
    }
};

TEST_F(SoundServerTest, AServerThatWentAwayDuringATakeSoundsAndHearsAgainOnItsReturn) {
    Terminal terminal(display);
    launchReady();
    hold();
    ASSERT_TRUE(speakerBecomes(true));
    sound.stop();
    waitForOverlay(Overlay::Display::hidden);
    keyboard.release(hotkey);

    sound.start();
    EXPECT_TRUE(speakerBecomes(false));
    dictate("你好");
    EXPECT_TRUE(waitUntil([&] { return terminal.text() == "你好"; })) << terminal.text();
}

} // namespace
} // namespace quillo::test
