/*
 * Times the carousel of two privacy promises on a manual clock: a change every seven seconds, with
 * the wait started over by choosing the other promise or by the end of a pause. The ticker sits in
 * a real window, so hovering, clicking, hiding and losing activation reach it as they would in
 * use.
 */
#include "onboarding/art/PrivacyTicker.h"

#include "fakes/FakeDesktop.h"
#include "fakes/ManualScheduler.h"
#include "hud/components/Stacks.h"
#include "support/Testing.h"
#include "support/Widgets.h"

#include <QCoreApplication>
#include <QEnterEvent>

namespace quillo::test {
namespace {

using testing::Contains;
using testing::ElementsAre;

const QUrl privacyPage("https://quillo.example/privacy/");
const QString firstDot = "第 1 条：全部在本机识别";
const QString secondDot = "第 2 条：不保存录音";

struct PrivacyTickerTest : testing::Test {
    void open(Motion motion = Motion::full) {
        ticker = new PrivacyTicker(scheduler, desktop, privacyPage, motion);
        // The layout hands the ticker to the window, which deletes it.
        window.setLayout(vstack(0, {ticker}));
        window.move(300, 300); // From under the pointer.
        present(window);
    }

    void send(QEvent&& event) const { QCoreApplication::sendEvent(ticker, &event); }

    // Checks both sides of the limit, a millisecond before and right on it. With two promises, the
    // other index is 1 minus this one.
    void expectNextPromiseIn(Duration wait) {
        const int before = ticker->index();
        scheduler.advance(wait - 1ms);
        EXPECT_EQ(ticker->index(), before);
        scheduler.advance(1ms);
        EXPECT_EQ(ticker->index(), 1 - before);
    }

    // The ticker is given both fakes, so they are declared before the window that owns it and
    // destroyed after it.
    ManualScheduler scheduler;
    FakeDesktop desktop;
    QWidget window;
    PrivacyTicker* ticker = nullptr;
};

TEST_F(PrivacyTickerTest, GoesRoundAndOnlyAnotherDotRestartsTheWait) {
    open();
    expectNextPromiseIn(7s);
    EXPECT_THAT(shownTexts(window), Contains("松开快捷键、识别完成后，录音立即丢弃。"));
    expectNextPromiseIn(7s);

    scheduler.advance(3s);
    // The first promise is already showing, so 3 s of the 7 stay used up and 4 remain.
    click(window, firstDot);
    expectNextPromiseIn(4s);

    scheduler.advance(3s);
    click(window, firstDot);
    EXPECT_EQ(ticker->index(), 0);
    expectNextPromiseIn(7s);
}

TEST_F(PrivacyTickerTest, EveryPauseStopsTheWaitAndItsEndBeginsAFullOne) {
    open();
    QWidget otherWindow;
    const std::vector<std::tuple<const char*, Task, Task>> pauses{
        {"hover", [&] { send(QEnterEvent({}, {}, {})); }, [&] { send(QEvent(QEvent::Leave)); }},
        {"button", [&] { click(window, "暂停轮播隐私承诺"); }, [&] { click(window, "继续轮播隐私承诺"); }},
        {"inactive", [&] { present(otherWindow); }, [&] { present(window); }},
        {"hidden", [&] { ticker->hide(); }, [&] { ticker->show(); }}};
    for (const auto& [reason, pause, resume] : pauses) {
        SCOPED_TRACE(reason);
        // Uses up 5 of the 7 s: a wait that merely resumed would end 2 s after the pause.
        scheduler.advance(5s);
        pause();
        EXPECT_EQ(scheduler.timerCount(), 0U);
        resume();
        expectNextPromiseIn(7s);
    }
}

TEST_F(PrivacyTickerTest, WithReducedMotionOnlyTheUserMovesIt) {
    open(Motion::reduced);
    EXPECT_EQ(scheduler.timerCount(), 0U);
    click(window, secondDot);
    EXPECT_EQ(ticker->index(), 1);
    click(window, "查看隐私政策");
    EXPECT_THAT(desktop.openedURLs, ElementsAre(privacyPage));
}

} // namespace
} // namespace quillo::test
