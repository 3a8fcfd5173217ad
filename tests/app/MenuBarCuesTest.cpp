/*
 * Checks the ring around the status icon and the ghost that flies from a closing window to it. Two
 * clocks are at work: the fake scheduler moves when a test advances it, while the animations move
 * when waitUntil() runs the event loop. Callbacks and the flightEnded signal append to one list,
 * so a test can compare their order.
 */
#include "app/cues/MenuBarCues.h"
#include "app/cues/FlyingGhost.h"
#include "fakes/FakePlatform.h"
#include "support/Testing.h"
#include "support/WaitUntil.h"

#include <QApplication>

namespace quillo::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The toolkit's animations stand still unless a test runs the event loop.
struct MenuBarCuesTest : testing::Test, FakePlatform {
    MenuBarCuesTest() {
        window.setGeometry(20, 100, 760, 520);
        window.show();
    }

    void fly() {
        cues.fly(
            window, [this] { events.append("closed"); }, [this] { events.append("done"); });
    }

    // The test's own window is a top-level widget too, so the list is narrowed to cue windows that
    // are visible.
    static QWidgetList cueWindows() {
        QWidgetList windows = QApplication::topLevelWidgets();
        windows.removeIf(
            [](QWidget* widget) { return !dynamic_cast<CueWindow*>(widget) || widget->isHidden(); });
        return windows;
    }

    const QRect icon{700, 30, 24, 24};
    std::optional<QRect> located = icon;
    QWidget window;
    QStringList events;
    MenuBarCues cues{platform, [this] { return located; }};
    const Cancellable subscription = cues.flightEnded.connect([this] { events.append("landed"); });
};

TEST_F(MenuBarCuesTest, ANewRingReplacesTheOldAndHasItsOwnTime) {
    cues.pulseStatusItem(icon);
    scheduler.advance(1s);
    cues.pulseStatusItem(icon);
    // The second ring lasts 2600 ms from its own start. Had the first one's timer still counted,
    // the ring would have gone 1600 ms after the second pulse.
    scheduler.advance(2599ms);
    ASSERT_EQ(cueWindows().size(), 1);
    EXPECT_EQ(cueWindows()[0]->geometry(), icon.adjusted(-21, -19, 21, 19));
    scheduler.advance(1ms);
    EXPECT_THAT(cueWindows(), IsEmpty());
}

TEST_F(MenuBarCuesTest, WithoutACompositorTheRingNeverCoversTheIcon) {
    windowSystem.compositing = false;
    cues.pulseStatusItem(icon);
    const QWidget* ring = cueWindows().value(0);
    EXPECT_TRUE(ring->mask().contains(ring->mapFromGlobal(QPoint(icon.left() - 2, icon.center().y()))));

    bool hasCovered = false;
    ASSERT_TRUE(waitUntil([&] {
        // An empty mask means an unshaped window, which would cover the icon as well. The result
        // is accumulated over the polls, so one bad frame is enough to fail.
        hasCovered |= ring->mask().isEmpty() || ring->mask().contains(ring->mapFromGlobal(icon.center()));
        return ring->isHidden();
    }));
    EXPECT_FALSE(hasCovered);
}

TEST_F(MenuBarCuesTest, TheFlightEndsOnTheIconAndThenTheRingPulses) {
    fly();
    const QWidget* ghost = cueWindows().value(0);
    EXPECT_EQ(ghost->geometry(), window.geometry());
    // The ghost keeps the window's proportions: 760 by 520 fitted into 24 by 24 gives 24 by 16,
    // centred at y = 30 + (24 - 16) / 2 = 34.
    ASSERT_TRUE(waitUntil([&] { return ghost->geometry() == QRect(700, 34, 24, 16); }));
    ASSERT_TRUE(waitUntil([&] {
        scheduler.advance(0s);
        return !cues.isFlying();
    }));
    EXPECT_EQ(cueWindows().size(), 1);
    scheduler.advance(799ms);
    EXPECT_THAT(events, ElementsAre("closed", "landed"));
    scheduler.advance(10s);
    EXPECT_THAT(events, ElementsAre("closed", "landed", "done"));
}

TEST_F(MenuBarCuesTest, AStalledFlightIsEndedAndASecondOneOnlyCloses) {
    fly();
    scheduler.advance(1199ms);
    fly();
    EXPECT_THAT(events, ElementsAre("closed", "closed"));
    // With no icon left to pulse around, "done" follows the landing at once. The landing itself is
    // forced at 1199 + 1 = 1200 ms, as the animation never runs here.
    located.reset();
    scheduler.advance(1ms);
    EXPECT_THAT(events, ElementsAre("closed", "closed", "landed", "done"));
    EXPECT_THAT(cueWindows(), IsEmpty());
}

TEST_F(MenuBarCuesTest, WhereThereCanBeNoFlightTheWindowJustCloses) {
    const std::vector<std::pair<std::optional<QRect>, bool>> cases{
        {std::nullopt, false}, {icon.translated(5000, 0), false}, {icon, true}};
    for (const auto& [frame, reducedMotion] : cases) {
        located = frame;
        desktop.reducedMotion = reducedMotion;
        fly();
        // No "landed" appears, so no flight was begun.
        EXPECT_THAT(std::exchange(events, {}), ElementsAre("closed", "done"));
        EXPECT_THAT(cueWindows(), IsEmpty());
    }
}

} // namespace
} // namespace quillo::test
