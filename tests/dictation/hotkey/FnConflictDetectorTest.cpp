#include "dictation/hotkey/FnConflictDetector.h"
#include "fakes/FakePlatform.h"
#include "support/Testing.h"

namespace quillo::test {
namespace {

constexpr ProcessID palette = 700;

struct FnConflictDetectorTest : testing::Test, FakePlatform {
    FnConflictDetectorTest() {
        workspace.processNames = {{4001, "editor"}, {palette, "CharacterPalette"}};
        workspace.onScreen = {4001, 9};
        detector.onResult = [this](std::optional<FnConflict> conflict) {
            results.append(conflict ? rawValue(*conflict) : "none");
        };
    }

    void tapFn() {
        detector.beginWatch();
        scheduler.runPending();
        detector.scheduleCheck(detector.generation(), FnConflictDetector::Check::early, 600ms);
        detector.scheduleCheck(detector.generation(), FnConflictDetector::Check::final, 1200ms);
    }

    QString resultsAfter(Duration delay) {
        scheduler.advance(delay);
        return std::exchange(results, {}).join(' ');
    }

    FnConflictDetector detector{platform};
    QStringList results;
};

TEST_F(FnConflictDetectorTest, AReadableSettingAnswersWithoutAWatch) {
    using enum Keyboard::FnAction;
    EXPECT_EQ(FnConflictDetector::systemFnUsage(keyboard), std::nullopt);
    for (const auto& [action, usage] : {std::pair{nothing, SystemFnUsage::free()},
                                        {switchInputSource, SystemFnUsage::taken(FnConflict::inputSource)},
                                        {showEmoji, SystemFnUsage::taken(FnConflict::emoji)},
                                        {startDictation, SystemFnUsage::taken(FnConflict::dictation)}}) {
        keyboard.systemFnAction = action;
        EXPECT_EQ(FnConflictDetector::systemFnUsage(keyboard), usage);
        tapFn();
        EXPECT_FALSE(detector.watching());
        EXPECT_EQ(resultsAfter(2s), "");
    }
}

TEST_F(FnConflictDetectorTest, ReportsASideEffectAtTheFirstCheckThatSeesIt) {
    const std::vector<std::tuple<Task, QString, QString>> cases{
        {[this] { keyboard.inputSourceChanged.send(); }, "inputSource", ""},
        {[] {}, "", "none"},
        {[this] { keyboard.inputSource = "pinyin"; }, "inputSource", ""},
        {[this] { keyboard.inputSource.reset(); }, "", "none"},
        {[this] { keyboard.inputSource = "us"; }, "", "none"}, // There was none at the press.
        {[this] { workspace.onScreen.push_back(palette); }, "emoji", ""},
        {[] {}, "", ""}, // The palette was open at the press.
    };
    for (const auto& [effect, early, final] : cases) {
        tapFn();
        effect();
        EXPECT_EQ(resultsAfter(600ms), early);
        EXPECT_EQ(resultsAfter(600ms), final);
        EXPECT_FALSE(detector.watching());
    }
}

TEST_F(FnConflictDetectorTest, FindsASlowPaletteAlsoAfterItHasRestarted) {
    for (const ProcessID pid : {palette, palette + 1}) {
        workspace.onScreen = {};
        workspace.processNames = {{pid, "CharacterPalette"}};
        tapFn();
        EXPECT_EQ(resultsAfter(1s), "");
        workspace.onScreen = {pid};
        EXPECT_EQ(resultsAfter(200ms), "emoji");
    }
}

TEST_F(FnConflictDetectorTest, ANewPressDropsTheChecksAndScansOfTheLast) {
    tapFn();
    scheduler.holdQueue("com.tarnwick.quillo.fnconflict");
    scheduler.advance(1200ms);
    tapFn();
    scheduler.releaseQueue("com.tarnwick.quillo.fnconflict");
    EXPECT_EQ(resultsAfter(1s), "");
    tapFn();
    EXPECT_EQ(resultsAfter(1s), "");
    EXPECT_EQ(resultsAfter(200ms), "none");
}

} // namespace
} // namespace quillo::test
