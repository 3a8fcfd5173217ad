#pragma once

#include <QString>

#include <optional>
#include <vector>

namespace quillo {

/// The characters from `start` up to, but without, `end`.
struct Stretch {
    int start = 0;
    int end = 0;

    int length() const { return end - start; }
    bool operator==(const Stretch&) const = default;
};

/// One flag for each character of a text.
class Mask {
public:
    explicit Mask(int size) : flags_(size) {}

    void set(Stretch stretch);
    bool touches(Stretch stretch) const;

    /// Sets the stretch unless part of it is set already, and tells whether it did.
    bool claim(Stretch stretch);

private:
    std::vector<bool> flags_;
};

/// A text that is addressed by user-perceived character, so that no correction can split one.
class Transcript {
public:
    struct Edit {
        Stretch stretch;
        QStringView word;
    };

    explicit Transcript(QString text);

    const QString& text() const { return text_; }
    int size() const { return static_cast<int>(offsets_.size()) - 1; }
    bool hasHan() const;

    QStringView operator[](int position) const { return slice({position, position + 1}); }
    QStringView slice(Stretch stretch) const;

    /// The position at a UTF-16 offset; none inside a character.
    std::optional<int> positionAt(qsizetype offset) const;

    /// The first occurrence at or after `from` that is made of whole characters. An empty word has none.
    std::optional<Stretch> find(QStringView word, int from = 0) const;

    /// The text after the edits, which may come in any order but must not overlap.
    QString edited(std::vector<Edit> edits) const;

private:
    QString text_;
    std::vector<qsizetype> offsets_; ///< Of each character, then of the end.
    std::vector<bool> holdsUnit_;    ///< By UTF-16 unit. Rules out most of the thousands of words looked for.
};

} // namespace quillo
