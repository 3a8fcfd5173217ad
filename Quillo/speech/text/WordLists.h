#pragma once

#include <string_view>

/// Simplified Chinese vocabulary that the build compiles in, by cmake/word_lists.py.
/// Each list has one word of two or more Han characters on a line, and is sorted by code point.
namespace quillo::WordLists {

/// The frequent words of up to four characters, each followed by a space and its count.
extern const std::u16string_view frequencyList;

/// The words of up to four characters, and the everyday phrases of a word and a function word, that sound
/// like a far more frequent word: known, so that they are never taken for a slip of it.
extern const std::u16string_view extraWordList;

/// The most frequent words, of any length.
extern const std::u16string_view commonWordList;

/// People, places and organisations.
extern const std::u16string_view nameList;

} // namespace quillo::WordLists
