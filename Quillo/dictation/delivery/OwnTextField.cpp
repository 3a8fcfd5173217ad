#include "dictation/delivery/OwnTextField.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace quillo {
namespace {

template <typename Field>
Field* focused() {
    return QApplication::activeWindow() ? qobject_cast<Field*>(QApplication::focusWidget()) : nullptr;
}

template <typename Field>
bool insertInto(void (Field::*insert)(const QString&), const QString& text) {
    auto* field = focused<Field>();
    if (!field || field->isReadOnly())
        return false;
    (field->*insert)(text);
    return true;
}

} // namespace

bool isOwnTextFieldFocused() {
    return focused<QLineEdit>() || focused<QTextEdit>() || focused<QPlainTextEdit>();
}

bool pasteIntoOwnTextField(const QString& text) {
    // Not paste(): Qt hears of a new clipboard a moment late, and until then goes by the old one's formats.
    return insertInto(&QLineEdit::insert, text) || insertInto(&QTextEdit::insertPlainText, text) ||
           insertInto(&QPlainTextEdit::insertPlainText, text);
}

} // namespace quillo
