#pragma once

#include "base/Published.h"
#include "speech/store/WordReplacement.h"

#include <QWidget>

class QBoxLayout;
class QScrollArea;

namespace quillo {

/// The card of replacement rules. A rule keeps its row for as long as it exists, so that storing what is
/// typed never disturbs the focus, the caret or an input method's composition.
class ReplacementEditor : public QWidget {
public:
    explicit ReplacementEditor(Published<WordReplacements>& replacements);

private:
    class Row;

    void addReplacement();
    void changeReplacement(const WordReplacement& changed);
    void deleteReplacement(QUuid id);

    void showRules();
    Row* takeRow(const WordReplacement& rule);
    void layOutRows();

    Published<WordReplacements>& replacements_;
    QWidget* const addButton_;
    QBoxLayout* const column_;
    QScrollArea* const list_;
    std::vector<Row*> rows_; ///< In the order of the rules.
    Cancellable subscription_;
};

} // namespace quillo
