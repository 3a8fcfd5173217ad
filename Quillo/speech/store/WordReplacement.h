#pragma once

#include <QString>
#include <QUuid>

#include <vector>

namespace quillo {

/// One of the user's rules, exactly as typed.
struct WordReplacement {
    QUuid id = QUuid::createUuid();
    QString from;
    QString to;

    bool operator==(const WordReplacement&) const = default;
};

using WordReplacements = std::vector<WordReplacement>;

} // namespace quillo
