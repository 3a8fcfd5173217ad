#pragma once

#include "base/Regex.h"

/// The fixed patterns around the punctuation model. Each is compiled on first use. Any thread.
namespace quillo::TextPostProcessor {

/// A run of marks, except for ASCII marks inside a word, a number or an address (3.5, 10:30, ab://c).
const Regex& punctuationRegex();

const Regex& spaceRunRegex();

/// One space between two Han characters.
const Regex& hanSpaceRegex();

/// A letter or number of any script: a text without one says nothing.
const Regex& hasContentRegex();

/// A full stop of any width between two ASCII letters or digits, with the blanks around it.
const Regex& dotBetweenAlphanumericsRegex();

/// The text as the punctuation model wants it: without the recogniser's own marks.
QString stripPunctuation(const QString& text);

} // namespace quillo::TextPostProcessor
