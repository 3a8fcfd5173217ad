/*
 * Shows the stored replacement rules as rows of two fields and a delete button, and writes edits
 * back. Adding, typing and deleting all work alike: copy the rules, alter the copy, set it. The
 * store's signal then runs `showRules`, which alone decides which rows exist, matching them to
 * rules by id. The rows are laid out again only when their set or order has changed, so typing
 * passes through the store and back without moving anything.
 */
#include "settings/ReplacementEditor.h"

#include "base/Translate.h"
#include "hud/components/Buttons.h"
#include "hud/components/Fonts.h"
#include "hud/components/Label.h"
#include "hud/components/Stacks.h"
#include "settings/FieldFrame.h"

#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>

namespace quillo {

namespace {

constexpr int rowHeight = 28;
constexpr int rowSpacing = 8;
// Five rows need 5 * 36 - 8 = 172 and fit below the scrolling height of 190; six would need 208.
constexpr int scrollingFrom = 6; ///< Rules.
constexpr int scrollingHeight = 190;

QLineEdit* makeField(const QString& placeholder) {
    auto* field = new QLineEdit;
    field->setFont(systemFont(13));
    field->setFrame(false);
    field->setPlaceholderText(placeholder);
    field->setAccessibleName(placeholder);
    return field;
}

QWidget* framed(QLineEdit* field) {
    auto* frame = new FieldFrame(field, 6, {6, 1, 6, 3});
    frame->setFixedHeight(rowHeight);
    return frame;
}

void showText(QLineEdit& field, const QString& text) {
    // Setting even the same text would move the caret and end a composition.
    if (field.text() != text) {
        field.setText(text);
        // Shows the beginning of a text that is longer than the field.
        field.setCursorPosition(0);
    }
}

QScrollArea* makeList(QLayout* rows) {
    auto* list = new QScrollArea;
    list->setFrameShape(QFrame::NoFrame);
    list->setFocusPolicy(Qt::NoFocus);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setWidgetResizable(true);
    list->setWidget(group(rows));
    // The card shows through.
    list->widget()->setAutoFillBackground(false);
    list->viewport()->setAutoFillBackground(false);
    return list;
}

} // namespace

// The two fields and the delete button of one rule. It holds the rule's id and no copy of the
// rule, and hands what the user does to the editor, which must outlive it.
class ReplacementEditor::Row : public QWidget {
public:
    Row(QUuid id, ReplacementEditor& editor)
        : id(id),
          from(makeField(quillo::tr("识别成"))),
          to(makeField(quillo::tr("换成"))),
          remove(new SymbolButton(Symbol::minusCircleFill, 15, quillo::tr("删除这条替换"),
                                  [id, &editor] { editor.deleteReplacement(id); })) {
        setLayout(hstack(
            8, {framed(from), new SymbolView(Symbol::arrowRight, 14, Color::secondary), framed(to), remove}));
        setFixedHeight(rowHeight);
        for (const QLineEdit* field : {from, to}) {
            // `textEdited` fires for the user's edits only. The text that `showText` sets does not
            // come back here as a change.
            connect(field, &QLineEdit::textEdited, &editor, [this, &editor] {
                editor.changeReplacement({this->id, from->text(), to->text()});
            });
        }
    }

    const QUuid id;
    QLineEdit* const from;
    QLineEdit* const to;
    QWidget* const remove;
};

ReplacementEditor::ReplacementEditor(Published<WordReplacements>& replacements)
    : replacements_(replacements),
      addButton_(
          new PillButton(quillo::tr("添加"), PillButtonStyle::secondary, [this] { addReplacement(); })),
      column_(vstack(rowSpacing, {})),
      list_(makeList(column_)) {
    auto* title = new Label(quillo::tr("替换词"), systemFont(15, QFont::DemiBold));
    auto* help =
        new Label(quillo::tr("识别结果里出现左边的词，就换成右边的写法，适合英文名、缩写和读音差得远的词。"
                             "英文不分大小写。"),
                  systemFont(12), Color::secondary);
    setLayout(
        vstack(0, {cardBackground(vstack(8, {hstack(8, {title, Spacer{}, addButton_}), help, list_}))}));

    // With no rules at the start, the rows equal the empty ones from before and `layOutRows` does
    // not run, so the empty list has to be hidden here.
    list_->hide();
    showRules();
    subscription_ = replacements_.onSet([this](const WordReplacements&) { showRules(); });
}

void ReplacementEditor::addReplacement() {
    WordReplacements rules = replacements_.get();
    rules.emplace_back();
    replacements_.set(std::move(rules));

    // Relies on `set` having run `showRules` before it returned: the last row is then the new
    // rule's, and the list already has the height to scroll through.
    rows_.back()->from->setFocus();
    list_->verticalScrollBar()->triggerAction(QAbstractSlider::SliderToMaximum);
}

void ReplacementEditor::changeReplacement(const WordReplacement& changed) {
    WordReplacements rules = replacements_.get();
    // Replaces the rule in its place, so the order stays. When no rule has the id any more, the
    // list is set unchanged.
    std::ranges::replace(rules, changed.id, changed, &WordReplacement::id);
    replacements_.set(std::move(rules));
}

void ReplacementEditor::deleteReplacement(QUuid id) {
    WordReplacements rules = replacements_.get();
    std::erase_if(rules, [id](const WordReplacement& rule) { return rule.id == id; });
    replacements_.set(std::move(rules));
}

// Takes the rows to keep out of `rows_`, so that those left in it are the ones to drop. With rows
// A, B, C and rules A, C, D, it takes A and C, makes D, and finds B left over.
void ReplacementEditor::showRules() {
    const std::vector<Row*> before = rows_;
    std::vector<Row*> wanted;
    for (const WordReplacement& rule : replacements_.get())
        wanted.push_back(takeRow(rule));

    for (Row* unwanted : std::exchange(rows_, wanted)) {
        column_->removeWidget(unwanted);
        unwanted->hide();
        // Later, because it may be its own button that is being clicked.
        unwanted->deleteLater();
    }
    // Compares the row pointers, not their texts. An edit inside a rule yields the same rows in
    // the same order and stops here.
    if (rows_ != before)
        layOutRows();
}

// Moves the rule's row out of `rows_`, or makes one when there is none. The caller must put the
// result back, since `rows_` no longer has it.
ReplacementEditor::Row* ReplacementEditor::takeRow(const WordReplacement& rule) {
    const auto existing = std::ranges::find(rows_, rule.id, &Row::id);
    Row* row = nullptr;
    if (existing == rows_.end()) {
        row = new Row(rule.id, *this);
    } else {
        row = *existing;
        rows_.erase(existing);
    }
    showText(*row->from, rule.from);
    showText(*row->to, rule.to);
    return row;
}

void ReplacementEditor::layOutRows() {
    // New widgets join the tab order at its very end, behind the window's last button.
    QWidget* previous = addButton_;
    for (Row* row : rows_) {
        // Adding appends, so taking every row out and adding it again in turn gives the layout the
        // order of the rules.
        column_->removeWidget(row);
        column_->addWidget(row);
        row->show();
        // Links each control behind the one before it: the add button, the first row's two fields
        // and its delete button, then the next row's.
        for (QWidget* control : std::initializer_list<QWidget*>{row->from, row->to, row->remove})
            setTabOrder(std::exchange(previous, control), control);
    }

    const int count = static_cast<int>(rows_.size());
    // There is one gap fewer than there are rows: three rows take 3 * 36 - 8 = 100. No rows would
    // give -8, hence the lower bound.
    const int fullHeight = std::max(0, count * (rowHeight + rowSpacing) - rowSpacing);
    list_->setVerticalScrollBarPolicy(count < scrollingFrom ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAlwaysOn);
    list_->setFixedHeight(count < scrollingFrom ? fullHeight : scrollingHeight);
    // Now rather than on the next turn, so that a new row can be scrolled to.
    list_->widget()->setFixedHeight(fullHeight);
    list_->setVisible(count > 0);
}

} // namespace quillo
