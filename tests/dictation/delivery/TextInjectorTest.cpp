#include "dictation/delivery/TextInjector.h"
#include "fakes/FakePlatform.h"
#include "support/Testing.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextEdit>

namespace quillo::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const QString notTaken = "copied 没有检测到可输入的位置，文字已复制，请点一下输入框后按 ⌘V";
const QString notWritten = "failed 写入剪贴板失败，请再说一次";

struct Delivery : FakePlatform {
    void insert(const QString& text) {
        injector.insert(text, [this](const InjectionOutcome& outcome) {
            const std::array names{"copied ", "failed ", "pasted"};
            outcomes.append(names.at(static_cast<int>(outcome.kind)) + outcome.message);
        });
    }

    TextInjector injector{platform};
    QStringList outcomes;
};

struct TextInjectorTest : testing::Test, Delivery {};

void activate(QWidget& window) {
    window.show();
    window.activateWindow();
    window.setFocus();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
}

TEST_F(TextInjectorTest, APasteHasLandedWhenTheTextWasAskedForWithinASecond) {
    insert("你好");
    EXPECT_THAT(keyboard.postedKeys, ElementsAre(55));
    scheduler.advance(999ms);
    EXPECT_TRUE(pasteboard.isOffer);
    EXPECT_EQ(pasteboard.read(), "你好");
    EXPECT_THAT(outcomes, IsEmpty());
    scheduler.advance(1ms);
    EXPECT_FALSE(pasteboard.isOffer);

    insert("没人要");
    scheduler.advance(1s);
    EXPECT_THAT(outcomes, ElementsAre("pasted", notTaken));
    EXPECT_FALSE(pasteboard.isOffer);
    EXPECT_EQ(pasteboard.read(), "没人要");
}

TEST_F(TextInjectorTest, WhereThereCanBeNoPasteTheTextIsCopiedWithAHint) {
    const QString cannotPost = "无法模拟粘贴，已复制，请按 ⌘V 粘贴";
    const std::vector<std::pair<std::function<void(Delivery&)>, QString>> obstacles{
        {[](Delivery& d) { d.permissions.accessibility = false; },
         "未开启辅助功能权限，已复制，请按 ⌘V 粘贴"},
        {[](Delivery& d) {
             d.machine.guardedInput = SecureInput{true, false};
         },
         "屏幕已锁定，文字已复制，解锁后按 ⌘V 粘贴"},
        {[](Delivery& d) { d.keyboard.pasteKey.reset(); }, "当前键盘布局无法自动粘贴，已复制，请按 ⌘V"},
        {[](Delivery& d) { d.pasteboard.refusesOffers = true; }, cannotPost},
        {[](Delivery& d) { d.keyboard.refusesPosting = true; }, cannotPost}};
    for (auto first = obstacles.begin(); first != obstacles.end(); ++first) {
        Delivery delivery; // With the later obstacles too: the first one gives the hint.
        std::for_each(first, obstacles.end(), [&](const auto& obstacle) { obstacle.first(delivery); });
        delivery.insert("text");
        EXPECT_THAT(delivery.outcomes, ElementsAre("copied " + first->second));
        EXPECT_FALSE(delivery.pasteboard.isOffer);
        EXPECT_EQ(delivery.pasteboard.read(), "text");
        EXPECT_EQ(delivery.scheduler.timerCount(), 0);
    }
}

TEST_F(TextInjectorTest, FailsOnlyWhenThePasteboardTakesNothing) {
    pasteboard.refusesOffers = pasteboard.refusesText = true;
    insert("text");
    permissions.accessibility = false;
    insert("text");
    EXPECT_THAT(outcomes, ElementsAre(notWritten, notWritten));
}

TEST_F(TextInjectorTest, SecureInputRefusesOnlyWhatMayBeAPasswordEntry) {
    const ProcessID front = FakeWorkspace::editor.pid;
    const std::vector<std::pair<SecureInput, bool>> cases{
        {{.isPasswordFieldFocused = true, .owner = 7}, false},
        {{.isPasswordFieldFocused = false, .owner = front}, true},
        {{}, false},
        {{.owner = 0}, false},
        {{.owner = front}, false},
        {{.owner = 7}, true}};
    for (const auto& [input, pastes] : cases) {
        machine.guardedInput = input;
        insert("text");
        scheduler.advance(1s);
        EXPECT_EQ(outcomes.takeLast(), pastes ? notTaken : "copied 当前是密码输入状态，已复制，请按 ⌘V 粘贴");
    }
}

TEST_F(TextInjectorTest, LooksForThePasteKeyOncePerLayout) {
    permissions.accessibility = false;
    permissions.postEvents = true;
    for (const auto& [layout, key] : std::vector<std::pair<std::optional<QString>, int>>{
             {"us", 1}, {"us", 2}, {"dvorak", 3}, {std::nullopt, 4}, {std::nullopt, 5}}) {
        keyboard.inputSource = layout;
        keyboard.pasteKey = key;
        insert("text");
    }
    EXPECT_THAT(keyboard.postedKeys, ElementsAre(1, 1, 3, 4, 5));
}

TEST_F(TextInjectorTest, OverlappingDeliveriesAreJudgedApartAndTheLatestTextStays) {
    insert("first");
    scheduler.advance(600ms);
    insert("second");
    scheduler.advance(600ms);
    EXPECT_THAT(outcomes, ElementsAre(notTaken));
    EXPECT_TRUE(pasteboard.isOffer);

    EXPECT_TRUE(injector.copyToPasteboard("third"));
    scheduler.advance(1s);
    EXPECT_THAT(outcomes, ElementsAre(notTaken, "pasted"));
    EXPECT_EQ(pasteboard.read(), "third");
}

TEST_F(TextInjectorTest, QuillosOwnFieldsNeedNoKeystrokeAndNoPermission) {
    permissions.accessibility = false;
    const auto replaceAllIn = [this](auto& field) {
        activate(field);
        field.selectAll();
        insert("<b>练习</b>");
        scheduler.runPending();
    };
    QLineEdit line("old");
    QTextEdit rich("old");
    QPlainTextEdit plain("old");
    replaceAllIn(line);
    replaceAllIn(rich);
    replaceAllIn(plain);
    EXPECT_THAT((QStringList{line.text(), rich.toPlainText(), plain.toPlainText(), pasteboard.read()}),
                testing::Each(QString("<b>练习</b>")));

    pasteboard.refusesText = true;
    insert("lost");
    EXPECT_THAT(outcomes, ElementsAre("pasted", "pasted", "pasted", notWritten));
    EXPECT_THAT(keyboard.postedKeys, IsEmpty());
}

TEST_F(TextInjectorTest, AnOwnFieldThatCannotBeEditedLeadsToTheOrdinaryPaste) {
    QLineEdit field;
    field.setReadOnly(true);
    activate(field);
    insert("text");
    scheduler.advance(1s);
    EXPECT_EQ(field.text(), "");
    EXPECT_THAT(outcomes, ElementsAre(notTaken));
}

} // namespace
} // namespace quillo::test
