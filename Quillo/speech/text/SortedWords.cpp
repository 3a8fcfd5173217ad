/*
 * Searches a sorted list of lines by bisecting the raw text, with no table of line starts.
 */
#include "speech/text/SortedWords.h"

#include <algorithm>

namespace quillo {

QStringView SortedWords::firstFrom(QStringView key) const {
    const std::u16string_view wanted(key.utf16(), key.size());
    std::u16string_view found;
    for (std::u16string_view rest = lines_; !rest.empty();) {
        // Finds the line that spans the midpoint of what is left.
        const std::size_t breakBefore = rest.substr(0, rest.size() / 2).rfind(u'\n');
        const std::size_t start = breakBefore == std::u16string_view::npos ? 0 : breakBefore + 1;
        const std::size_t end = std::min(rest.find(u'\n', start), rest.size());
        const std::u16string_view middle = rest.substr(start, end - start);
        if (middle < wanted) {
            rest.remove_prefix(std::min(end + 1, rest.size()));
        } else {
            // The best answer so far; an earlier line may still qualify. For the lines a, c, e and
            // the key b, c is kept here, then a sorts before b and the rest is empty, so c is
            // returned.
            found = middle;
            rest = rest.substr(0, start);
        }
    }
    return found;
}

} // namespace quillo
