/*
 * Translates between positions counted in user-perceived characters and offsets in UTF-16 units.
 * The constructor builds a table of offsets once, and slicing, searching and editing all go
 * through it, so their results begin and end on whole characters. The mask keeps its flags by the
 * same positions, for callers that must not use a character twice.
 */
#include "speech/text/Transcript.h"

#include "base/Unicode.h"

#include <algorithm>

namespace quillo {

void Mask::set(Stretch stretch) {
    std::fill(flags_.begin() + stretch.start, flags_.begin() + stretch.end, true);
}

bool Mask::touches(Stretch stretch) const {
    return std::any_of(flags_.begin() + stretch.start, flags_.begin() + stretch.end, std::identity());
}

// A refused stretch leaves the mask as it was, because the check comes before any flag is set. An
// empty stretch touches nothing and is granted.
bool Mask::claim(Stretch stretch) {
    if (touches(stretch))
        return false;
    set(stretch);
    return true;
}

// The table holds 0 and then the end of each character: one of 1 unit, one of 2 and one of 1 give
// 0, 1, 3, 4. It thus has one entry more than there are characters, and an empty text has size 0.
Transcript::Transcript(QString text) : text_(std::move(text)), offsets_{0}, holdsUnit_(0x10000) {
    for (const QStringView character : characters(text_))
        offsets_.push_back(offsets_.back() + character.size());
    for (const QChar unit : std::as_const(text_))
        holdsUnit_[unit.unicode()] = true;
}

bool Transcript::hasHan() const {
    for (int position = 0; position < size(); ++position) {
        if (isHan((*this)[position]))
            return true;
    }
    return false;
}

QStringView Transcript::slice(Stretch stretch) const {
    return QStringView(text_).sliced(offsets_[stretch.start],
                                     offsets_[stretch.end] - offsets_[stretch.start]);
}

std::optional<int> Transcript::positionAt(qsizetype offset) const {
    // The offsets rise strictly, so a binary search works. With 0, 1, 3, 4, offset 3 is position
    // 2, while offset 2 lands on the entry 3 and yields none.
    const auto found = std::ranges::lower_bound(offsets_, offset);
    if (found == offsets_.end() || *found != offset)
        return std::nullopt;
    return static_cast<int>(found - offsets_.begin());
}

std::optional<Stretch> Transcript::find(QStringView word, int from) const {
    if (word.isEmpty() ||
        !std::ranges::all_of(word, [this](QChar unit) { return holdsUnit_[unit.unicode()]; }))
        return std::nullopt;
    // The search compares units, so a hit may begin or end inside a character, such as a letter
    // without its combining accent. It then resumes one unit further on, which also finds
    // overlapping hits.
    for (qsizetype offset = text_.indexOf(word, offsets_[from]); offset >= 0;
         offset = text_.indexOf(word, offset + 1)) {
        const auto start = positionAt(offset);
        const auto end = positionAt(offset + word.size());
        if (start && end)
            return Stretch{*start, *end};
    }
    return std::nullopt;
}

QString Transcript::edited(std::vector<Edit> edits) const {
    // In order of start, one pass can copy the untouched text between edits. An overlap would make
    // the next slice end before it begins.
    std::ranges::sort(edits, {}, [](const Edit& edit) { return edit.stretch.start; });
    QString result;
    int position = 0;
    for (const Edit& edit : edits) {
        result.append(slice({position, edit.stretch.start})).append(edit.word);
        position = edit.stretch.end;
    }
    return result.append(slice({position, size()}));
}

} // namespace quillo
