#pragma once

#include <QString>

namespace quillo {

/// One of Quillo's own texts, with keys and the machine named as this platform names them.
/// The user's text and other programs' names never go through it: add them afterwards.
QString tr(const char* text);

} // namespace quillo
