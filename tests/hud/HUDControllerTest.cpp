/*
 * Tests the overlay from its controller down to its placement and clock text. The controller runs
 * on a fake scheduler and window system, so time moves only when a test advances it, and results
 * are read from the model and from the real panel widget. The last two tests call the placement
 * and time functions directly, with no controller.
 */
#include "hud/HUDController.h"
#include "fakes/FakePlatform.h"
#include "hud/HUDPlacement.h"
#include "hud/HUDView.h"
#include "support/Testing.h"

#include <QApplication>
#include <QWidget>

#include <cmath>

namespace quillo::test {
namespace {

using Mode = HUDModel::Mode;

// FakePlatform is a base and not a member, so its scheduler and window system exist before the
// controller is built on them and outlive it. panel() takes the first top-level widget, so a test
// must not open another window.
struct HUDControllerTest : testing::Test, FakePlatform {
    static QWidget& panel() { return *QApplication::topLevelWidgets().value(0); }

    /// At a point of the card's top edge, and at one in the margin above it.
    static std::pair<QColor, QColor> edgeAndGlow() {
        const QImage image = panel().grab().toImage();
        return {image.pixelColor(image.width() / 3, hudMargin),
                image.pixelColor(image.width() / 3, hudMargin - 3)};
    }

    HUDController hud{scheduler, windowSystem};
    HUDModel& model = hud.model();
};

TEST_F(HUDControllerTest, ANoticeHidesAfterItsOwnTimeUnlessSomethingElseIsShown) {
    hud.showNotice("第一条", 3s);
    scheduler.advance(1s);
    hud.showNotice("第二条", 3s);
    // The first notice would have ended at 3 s and the second ends at 4 s. At 3.999 s the panel
    // must still be there, which shows that the first deadline no longer counts.
    scheduler.advance(2999ms);
    EXPECT_TRUE(panel().isVisible());
    EXPECT_EQ(panel().accessibleName(), "第二条");
    scheduler.advance(1ms);
    EXPECT_EQ(model.mode.get(), Mode::hidden);
    EXPECT_FALSE(panel().isVisible());

    hud.showNotice("第三条", 3s);
    hud.showRecording(false);
    // Well past the third notice's 3 s: its deadline must not hide the recording that replaced it.
    scheduler.advance(10s);
    EXPECT_EQ(model.mode.get(), Mode::recording);
}

TEST_F(HUDControllerTest, OnlyTurningHandsFreeKeepsWhatTheRecordingShows) {
    hud.showRecording(false);
    const TimePoint start = scheduler.now();
    model.pushLevel(0.25F);
    hud.setLiveText("你好");
    scheduler.advance(1s);
    EXPECT_EQ(panel().width(), 412);

    // Going hands-free during a recording changes the width and the spoken name but keeps the
    // levels, text and start time. After hide() the same call starts afresh.
    hud.showRecording(true);
    EXPECT_DOUBLE_EQ(model.levels.get().back(), 0.8);
    EXPECT_EQ(model.liveText.get(), "你好");
    EXPECT_EQ(model.recordingStartedAt.get(), start);
    EXPECT_EQ(panel().width(), 444);
    EXPECT_EQ(panel().accessibleName(), "正在录音，再按一下快捷键结束，按 Esc 取消");

    hud.hide();
    hud.showRecording(true);
    EXPECT_EQ(model.levels.get(), HUDModel::restingLevels());
    EXPECT_EQ(model.liveText.get(), "");
    EXPECT_EQ(model.recordingStartedAt.get(), scheduler.now());
}

TEST_F(HUDControllerTest, TheMeterKeepsTheLastLevelsWithinItsRange) {
    for (const float level : {0.25F, 0.0009F, 0.01F, 7.0F, -1.0F, NAN})
        model.pushLevel(level);
    const auto& levels = model.levels.get();
    // The expected values fit 1.6 times the square root of the level, held between 0.05 and 1:
    // 0.25 gives 0.8, 0.01 gives 0.16, and 0.0009 gives 0.048, raised to 0.05. Seven values are
    // read for six pushes, so the first is a resting level. NaN counts as silence.
    EXPECT_THAT(std::vector(levels.end() - 7, levels.end()),
                testing::Pointwise(testing::DoubleNear(1e-6), {0.05, 0.8, 0.05, 0.16, 1.0, 0.05, 0.05}));
}

TEST_F(HUDControllerTest, LiveTextShowsItsLastCharactersOnALineThatGrowsUpwards) {
    hud.showRecording(false);
    const QRect oneLine = panel().geometry();
    // 24 characters as a reader counts them. Each family emoji is five code points joined into
    // one, so the pair takes 9 UTF-16 units and the whole string 108. Cutting by units would split
    // an emoji.
    const QString last24 = QString("👨‍👩‍👧好").repeated(12);
    hud.setLiveText(" " + last24 + "\n");
    EXPECT_EQ(model.liveText.get(), last24);
    // One character too many, so the first gives way to an ellipsis.
    hud.setLiveText("你" + last24);
    EXPECT_EQ(model.liveText.get(), "…" + last24);
    // The panel takes its new size from queued work, so the geometry is read only after that has
    // run.
    scheduler.runPending();
    EXPECT_GT(panel().height(), oneLine.height());
    EXPECT_EQ(panel().geometry().bottomRight(), oneLine.bottomRight());

    hud.setLiveText(" \n");
    scheduler.runPending();
    EXPECT_EQ(panel().geometry(), oneLine);

    // Text that arrives after the recording has ended is dropped.
    hud.show({Mode::transcribing});
    hud.setLiveText("太迟了");
    EXPECT_EQ(model.liveText.get(), "");
}

TEST_F(HUDControllerTest, ALongNoticeWrapsOntoFourLinesAtMost) {
    const auto sizeFor = [this](int characters) {
        hud.showNotice(QString("字").repeated(characters), 1s);
        return panel().size();
    };
    const int oneLine = sizeFor(3).height();
    // 30 characters take two lines, so the difference from one line is the height of a line. The
    // 300 characters below must then add three of these, for four lines in all.
    const int lineHeight = sizeFor(30).height() - oneLine;
    EXPECT_GT(lineHeight, 10);
    EXPECT_EQ(sizeFor(300).height(), oneLine + 3 * lineHeight);
    EXPECT_LE(sizeFor(300).width(), 352 + 2 * hudMargin);
}

TEST_F(HUDControllerTest, GlowsOnlyAtWorkAndIsCutToItsCardWithoutACompositor) {
    hud.showNotice("没有听到说话声", 1s);
    const auto [plainEdge, shadow] = edgeAndGlow();
    EXPECT_LT(plainEdge.blue(), 128);
    // Blue tells the two apart: the notice's black shadow has none, while the glow of a recording
    // does.
    EXPECT_EQ(shadow.blue(), 0);

    hud.showRecording(false);
    const auto [ring, glow] = edgeAndGlow();
    EXPECT_GT(ring.blue(), 200);
    EXPECT_GT(glow.blue(), 64);
    EXPECT_TRUE(panel().mask().isEmpty());

    windowSystem.compositing = false;
    // Shown again so that the panel takes account of the missing compositor.
    hud.showRecording(false);
    // Without a compositor the margin cannot be see-through, so the mask leaves just the card. The
    // point 2 pixels inside its corner is cut off too, because the corner is round.
    EXPECT_EQ(panel().mask().boundingRect(), panel().rect() - (QMargins() + hudMargin));
    EXPECT_FALSE(panel().mask().contains(QPoint(hudMargin + 2, hudMargin + 2)));
}

TEST_F(HUDControllerTest, RunsAClockOnlyWhileItShowsARecording) {
    hud.warmUp();
    EXPECT_FALSE(panel().isVisible());
    EXPECT_EQ(scheduler.timerCount(), 0);

    hud.showRecording(false);
    const QImage atStart = panel().grab().toImage();
    // The clock shows whole seconds, so the picture stays identical up to 999 ms and changes at 1
    // s.
    scheduler.advance(999ms);
    EXPECT_EQ(panel().grab().toImage(), atStart);
    scheduler.advance(1ms);
    EXPECT_NE(panel().grab().toImage(), atStart);
    EXPECT_EQ(scheduler.timerCount(), 1);

    hud.hide();
    EXPECT_EQ(scheduler.timerCount(), 0);
}

TEST(HUDPlacementTest, CentresTheCardAboveTheBottomAndKeepsItOnTheScreen) {
    // The card ends 18 above the screen's bottom: 800 - 18 - 90 = 692. Its left edge is 1920 +
    // (1281 - 412) / 2 = 2354.5, rounded to 2355. In the next case a width of 600 is cut to 444
    // and a height of 89.5 becomes 90; in the last, the width shrinks to the screen's 300.
    EXPECT_EQ(hudFrame({412, 90}, {1920, 30, 1281, 770}), QRect(2355, 692, 412, 90));
    EXPECT_EQ(hudFrame({600, 89.5}, {0, 0, 1000, 800}), QRect(278, 692, 444, 90));
    EXPECT_EQ(hudFrame({412, 90}, {-300, 0, 300, 800}), QRect(-300, 692, 300, 90));
}

TEST(HUDViewTest, CountsWholeSecondsInMinutes) {
    // Parts of a second are dropped, not rounded. Minutes run on past an hour, as 3725 s is 62 ×
    // 60 + 5, and a negative time counts as zero.
    EXPECT_EQ(elapsedString(59900ms), "0:59");
    EXPECT_EQ(elapsedString(3725500ms), "62:05");
    EXPECT_EQ(elapsedString(-3s), "0:00");
}

} // namespace
} // namespace quillo::test
