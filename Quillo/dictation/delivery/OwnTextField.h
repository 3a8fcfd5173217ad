#pragma once

#include <QString>

namespace quillo {

/// Whether one of Quillo's own windows is active with a text field in focus.
bool isOwnTextFieldFocused();

/// Does to that field what pasting the text would. False when there is none or it cannot be edited.
bool pasteIntoOwnTextField(const QString& text);

} // namespace quillo
