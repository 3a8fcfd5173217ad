#pragma once

#include <QString>

namespace quillo {

/// Writes "<source>: <text>" to the log. Never give it audio, dictated text or keystrokes. Any thread.
void logLine(const QString& text, const char* source = "Quillo");

} // namespace quillo
