/*
 * Keeps a text field and the stored hotwords in step, in one direction after the start. The
 * constructor fills the field from the store; from then on a change of the text is parsed and
 * stored, and the store's own signal redraws the count and the two warnings. A change of the store
 * from elsewhere therefore updates the summary but not the text.
 */
#include "settings/HotwordEditor.h"

#include "base/Translate.h"
#include "hud/components/Fonts.h"
#include "hud/components/Label.h"
#include "hud/components/Stacks.h"
#include "settings/FieldFrame.h"
#include "settings/HotwordDraft.h"

#include <QPlainTextEdit>

namespace quillo {

namespace {

constexpr int editorHeight = 120;

QPlainTextEdit* makeDraftField() {
    auto* field = new QPlainTextEdit;
    field->setFont(systemFont(14));
    field->setFrameShape(QFrame::NoFrame);
    field->setTabChangesFocus(true);
    // The frame around the field supplies the padding instead.
    field->document()->setDocumentMargin(0);
    field->setPlaceholderText(tr("例如：\n张珊\nQuillo\n王小明 | 老王"));
    field->setAccessibleName(tr("热词，一行一个，可用竖线写别名、三个波浪号后写不替换的词"));
    return field;
}

Label* makeHelp() {
    return new Label(
        tr("一行一个，至少两个汉字。想让别的说法也改成它，用 | 隔开写在后面，如「王小明 | 老王」；"
           "某些词附近不想替换，写在 ~~~ 后面，如「李氏 ~~~ 你是」。全角的 ｜ 和 ～～～ 也可以。"
           "两个字的别名只认读音完全相同的，也可能改到更长的词里（如「老王记」），"
           "遇到时把那个词写进 ~~~ 后面。"),
        systemFont(12), Color::secondary);
}

Label* makeWarning() {
    return new Label(Symbol::exclamationmarkTriangleFill, {}, systemFont(12), Color::orange);
}

} // namespace

HotwordEditor::HotwordEditor(Published<QStringList>& hotwords)
    : hotwords_(hotwords),
      draft_(makeDraftField()),
      count_(new Label({}, systemFont(12), Color::secondary)),
      invalidPartsWarning_(makeWarning()),
      limitWarning_(makeWarning()) {
    auto* title = new Label(quillo::tr("热词"), systemFont(15, QFont::DemiBold));
    auto* editor = new FieldFrame(draft_, 8, {11, 6, 2, 6});
    editor->setFixedHeight(editorHeight);
    auto* column = vstack(8, {hstack(8, {title, Spacer{}, count_->keepWidth()}), makeHelp(), editor,
                              invalidPartsWarning_, limitWarning_});
    setLayout(vstack(0, {cardBackground(column)}));

    // Comes before the connection below, so that filling the field does not count as an edit and
    // write back to the store.
    loadDraft();
    showSummary();
    // The raw text, because the plain one has no-break spaces turned into ordinary ones.
    connect(draft_, &QPlainTextEdit::textChanged, this,
            [this] { commitDraft(draft_->document()->toRawText()); });
    subscription_ = hotwords_.onSet([this](const QStringList&) { showSummary(); });
}

void HotwordEditor::showEvent(QShowEvent*) {
    // The caret was put at the end before the field had its size on screen, so the text is
    // scrolled to it again here.
    draft_->ensureCursorVisible();
}

void HotwordEditor::loadDraft() {
    draft_->setPlainText(draftFromHotwords(hotwords_.get()));
    draft_->moveCursor(QTextCursor::End);
}

void HotwordEditor::commitDraft(const QString& text) {
    // A line break typed after 「张珊」 still parses to that one line, so the list is unchanged and is
    // not set again.
    hotwords_.setIfChanged(hotwordsFromDraft(text));
}

void HotwordEditor::showSummary() {
    const HotwordSummary summary = summarize(hotwords_.get());
    count_->setText(summary.count);
    invalidPartsWarning_->setTextOrHide(summary.invalidPartsWarning);
    limitWarning_->setTextOrHide(summary.limitWarning);
}

} // namespace quillo
