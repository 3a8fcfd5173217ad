/*
 * Drives the hotword page through real widgets on the in-memory platform: text is committed,
 * composed or typed as a user would, then the stored settings are compared with what the page
 * shows. open() builds a new page from the settings, so calling it again shows what a user finds
 * on returning. Much of this guards the moment when a change is stored while the user is still
 * typing, as the page must then leave text, focus and caret alone.
 */
#include "settings/HotwordsView.h"
#include "fakes/FakePlatform.h"
#include "speech/store/AppSettings.h"
#include "support/Hotwords.h"
#include "support/Testing.h"
#include "support/Widgets.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>

namespace quillo::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

const QString editorName = "热词，一行一个，可用竖线写别名、三个波浪号后写不替换的词";

struct HotwordsViewTest : testing::Test, FakePlatform {
    HotwordsView& open() {
        // Replaces any earlier page, so nothing but the settings carries over.
        view.emplace(settings, [this] { ++doneCount; });
        present(*view);
        return *view;
    }

    QPlainTextEdit& editor() const { return shown<QPlainTextEdit>(*view, editorName); }

    QStringList rules() const {
        QStringList texts;
        // A new rule that is still empty reads ">".
        for (const WordReplacement& rule : settings.replacements.get())
            texts.append(rule.from + ">" + rule.to);
        return texts;
    }

    // Declared before the view, which refers to it and so must be destroyed first.
    AppSettings settings{platform};
    int doneCount = 0;
    std::optional<HotwordsView> view;
};

TEST_F(HotwordsViewTest, OpensOnANewLineAndStoresOnlyWhatChangesTheList) {
    settings.hotwords.set({"张珊"});
    // Forgets the write made by the setup itself, so that the check below sees only what the page
    // writes.
    defaults.writtenKeys.clear();
    open();
    EXPECT_EQ(editor().toPlainText(), "张珊\n");
    // Adds blank lines and a padded duplicate: the text changes, but the list read from it is
    // still the one name.
    commitText("\n  张珊 \n");
    EXPECT_THAT(defaults.writtenKeys, IsEmpty());

    commitText("王小明");
    EXPECT_THAT(settings.hotwords.get(), ElementsAre("张珊", "王小明"));
    EXPECT_THAT(shownTexts(*view), Contains("2 个生效"));
    // The editor keeps the text exactly as typed, and only opening the page again tidies it.
    EXPECT_EQ(editor().toPlainText(), "张珊\n\n  张珊 \n王小明");

    click(*view, "完成");
    EXPECT_EQ(doneCount, 1);
    open();
    EXPECT_EQ(editor().toPlainText(), "张珊\n王小明\n");
}

TEST_F(HotwordsViewTest, ALongListOpensWithTheCaretInSight) {
    settings.hotwords.set(distinctHotwords(50));
    open();
    EXPECT_TRUE(editor().viewport()->rect().contains(editor().cursorRect()));
}

TEST_F(HotwordsViewTest, GrowsForAWarningAndShrinksAgain) {
    const QSize before = open().size();
    // The page opens exactly as high as its contents need.
    EXPECT_EQ(before, QSize(520, *view->contentHeight()));
    commitText("<b>");
    EXPECT_THAT(
        shownTexts(*view),
        Contains(
            "不会生效：「<b>」。热词和别名只认两个字以上的纯中文；英文和带标点的写法请用下面的替换词。"));
    EXPECT_GT(view->height(), before.height());

    editor().selectAll();
    // With the warning gone the page must return to its first size, not just stop growing.
    pressKey(Qt::Key_Backspace);
    EXPECT_THAT(settings.hotwords.get(), IsEmpty());
    EXPECT_EQ(view->size(), before);
}

TEST_F(HotwordsViewTest, AnInputMethodsCompositionIsNeitherStoredNorDisturbed) {
    open();
    commitText("张");
    composeText("shan");
    // Sets the list to what it already is: the page must not answer by refilling the editor, which
    // would end the composition.
    settings.hotwords.set(settings.hotwords.get());
    EXPECT_THAT(settings.hotwords.get(), ElementsAre("张"));
    // Text under composition lives in the layout of the block and is not yet part of the document.
    EXPECT_EQ(editor().textCursor().block().layout()->preeditAreaText(), "shan");
    // The commit replaces the composed letters, so "张" and "珊" join into one name.
    commitText("珊");
    EXPECT_THAT(settings.hotwords.get(), ElementsAre("张珊"));

    click(*view, "添加");
    composeText("kui");
    EXPECT_THAT(rules(), ElementsAre(">"));
    commitText("奎");
    EXPECT_THAT(rules(), ElementsAre("奎>"));
}

TEST_F(HotwordsViewTest, AnInputMethodIsToldWhereANewRulesCaretHasComeToRest) {
    open();
    // Eight rules are more than fit without scrolling, so the last fields move after they were
    // created. A caret position reported before that move would lie outside the field.
    for (int count = 1; count <= 8; ++count) {
        click(*view, "添加");
        composeText("kui");
        const QWidget* field = QApplication::focusWidget();
        const QRect frame(field->mapTo(&*view, QPoint()), field->size());
        EXPECT_TRUE(frame.contains(QGuiApplication::inputMethod()->cursorRectangle().center().toPoint()))
            << count;
        commitText("奎");
    }
}

TEST_F(HotwordsViewTest, TypingInARuleKeepsTheFocusAndTheCaret) {
    settings.replacements.set({{.from = "a", .to = "b"}, {.from = "奎罗", .to = "Qllo"}});
    // The last field belongs to the second rule. With the caret after the "Q" of "Qllo", the two
    // keys make it "Quillo" and leave the caret at 3.
    QLineEdit* field = allShown<QLineEdit>(open(), "换成").last();
    field->setFocus();
    field->setCursorPosition(1);
    pressKey(Qt::Key_U);
    pressKey(Qt::Key_I);
    EXPECT_THAT(rules(), ElementsAre("a>b", "奎罗>Quillo"));

    // Removes the first rule, above the one being edited. The focused widget must be the very same
    // object afterwards, so the remaining rows may not be rebuilt.
    click(*view, "删除这条替换");
    EXPECT_THAT(rules(), ElementsAre("奎罗>Quillo"));
    EXPECT_EQ(QApplication::focusWidget(), field);
    EXPECT_EQ(field->cursorPosition(), 3);
}

TEST_F(HotwordsViewTest, RulesAreAddedAndDeletedFromTheKeyboardAlone) {
    settings.replacements.set({{.from = "a", .to = "b"}});
    open();
    // Tab leaves the editor for the button that adds a rule, Space presses it and the focus jumps
    // to the new rule. The last Tab reaches that rule's delete button.
    for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Space, Qt::Key_X, Qt::Key_Tab, Qt::Key_Y, Qt::Key_Tab})
        pressKey(key);
    EXPECT_THAT(rules(), ElementsAre("a>b", "x>y"));
    EXPECT_THAT(tabOrder(), ElementsAre("删除这条替换", "完成", editorName, "添加", "识别成", "换成",
                                        "删除这条替换", "识别成", "换成"));
    pressKey(Qt::Key_Space);
    EXPECT_THAT(rules(), ElementsAre("a>b"));
    // The focused button vanished with its rule, so the focus has to move on to something that
    // still exists.
    EXPECT_THAT(tabOrder(), ElementsAre("完成", editorName, "添加", "识别成", "换成", "删除这条替换"));
}

TEST_F(HotwordsViewTest, TheSixthRuleMakesTheListScrollAndANewRuleIsInSight) {
    settings.replacements.set(WordReplacements(5));
    const auto* list = open().page().findChild<QScrollArea*>();
    // A maximum of 0 means that five rules fit without scrolling.
    EXPECT_EQ(list->verticalScrollBar()->maximum(), 0);

    for (int added = 0; added < 3; ++added) {
        click(*view, "添加");
        // From the sixth rule on the list keeps this height and scrolls instead.
        EXPECT_EQ(list->height(), 190);
        const QWidget* field = QApplication::focusWidget();
        EXPECT_EQ(field, allShown<QLineEdit>(*view, "识别成").last());
        // Equal regions mean that no edge of the field is clipped by the scroll area.
        EXPECT_EQ(field->visibleRegion(), QRegion(field->rect()));
    }
    EXPECT_EQ(rules().size(), 8);
}

} // namespace
} // namespace quillo::test
