#pragma once

#include "speech/store/ConflictingProcess.h"
#include "speech/store/WordReplacement.h"

#include <QByteArray>

#include <optional>

namespace quillo {

QByteArray toJson(const WordReplacements& replacements);
QByteArray toJson(const KeyConflicts& conflicts);

/// One bad record makes the whole unreadable.
std::optional<WordReplacements> replacementsFromJson(const QByteArray& json);
std::optional<KeyConflicts> keyConflictsFromJson(const QByteArray& json);

} // namespace quillo
