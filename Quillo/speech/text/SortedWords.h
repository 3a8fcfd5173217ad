#pragma once

#include <QStringView>

#include <string_view>

namespace quillo {

/// A set of words that is searched where it lies, so that it takes no time to load and no memory of its own.
class SortedWords {
public:
    /// One word on each line, in the order of their code units. The text must outlive the set.
    constexpr explicit SortedWords(std::u16string_view lines) : lines_(lines) {}

    bool contains(QStringView word) const { return firstFrom(word) == word; }
    bool containsWordBeginningWith(QStringView prefix) const { return firstFrom(prefix).startsWith(prefix); }

private:
    /// The first word that does not sort before the key; empty when there is none.
    QStringView firstFrom(QStringView key) const;

    std::u16string_view lines_;
};

} // namespace quillo
