"""Usage: word_lists.py DICTIONARY OUTPUT

Turns jieba's dictionary, a word with its count and its tag on each line, into the source file that defines
the lists of speech/text/WordLists.h.
"""

import re
import sys
import unicodedata
from collections import defaultdict
from pathlib import Path
from typing import NamedTuple

import icu

FREQUENT = 300
COMMON = 1000
NAME_TAGS = {"nr", "nrfg", "nrt", "ns", "nt"}

# What the common-word correction asks of a replacement: sound, a count, and a lead over the runner-up.
MINIMUM_SCORE = 0.9
REQUIRED_LEAD = 5

# Particles, prepositions, the copula, negation, pronouns and words of place and time: what most often meets a word.
FUNCTION_WORDS = "的了着过地得之是有不在和与或及把被给对从向于为以由将时中上下里这那我你他她它个"

# Chance alone, the product of the two words' shares, says too little of how often a word meets a function word.
PHRASE_LEAD = 300


# The two-letter initials come first, so that they win over z, c and s.
INITIALS = "zh ch sh b p m f d t n l g k h j q x r z c s y w".split()
CONFUSABLE = {
    frozenset(pair)
    for pair in ["z zh", "c ch", "s sh", "l n", "f h", "l r", "an ang", "en eng", "in ing", "ian iang", "uan uang"]
    for pair in [pair.split()]
}
TONE_MARKS = {"\u0304": 1, "\u0301": 2, "\u030c": 3, "\u0300": 4}


class Entry(NamedTuple):
    word: str
    count: int
    tag: str


class Syllable(NamedTuple):
    initial: str
    final: str
    tone: int


def read_han_words(path):
    entries = {}
    for line in path.read_text(encoding="utf-8").splitlines():
        word, count, tag = line.split()
        if re.fullmatch("[\u4e00-\u9fff]+", word):
            entries[word] = Entry(word, int(count), tag)
    return sorted(entries.values())


def is_name(entry):
    # The dictionary takes many everyday words that begin like a surname for people: 明白, 文明, 高峰.
    is_everyday_word = entry.tag == "nr" and len(entry.word) == 2 and entry.count >= FREQUENT
    return entry.tag in NAME_TAGS and not is_everyday_word


class Ear:
    """Hears a word as the corrector does: ICU's pinyin, one syllable for each character."""

    def __init__(self):
        self._pinyin = icu.Transliterator.createInstance("Han-Latin")
        self._syllables = {}

    def syllable(self, character):
        if character not in self._syllables:
            self._syllables[character] = self._read(self._pinyin.transliterate(character))
        return self._syllables[character]

    def syllables(self, word):
        heard = [self.syllable(character) for character in word]
        return None if None in heard else heard

    @staticmethod
    def _read(reading):
        tone, letters = 5, ""
        for scalar in unicodedata.normalize("NFD", reading).lower():
            if scalar in TONE_MARKS:
                tone = TONE_MARKS[scalar]
            elif scalar == "\u0308":
                letters = letters[:-1] + "v"
            elif "a" <= scalar <= "z":
                letters += scalar
            elif scalar.isalpha():
                return None
        if not letters:
            return None
        initial = next((start for start in INITIALS if len(letters) > len(start) and letters.startswith(start)), "")
        return Syllable(initial, letters[len(initial) :], tone)


def sound_cost(a, b):
    return 0 if a == b else 0.5 if frozenset((a, b)) in CONFUSABLE else 1


def similarity(a, b):
    cost = sum(sound_cost(x.initial, y.initial) + sound_cost(x.final, y.final) + 0.5 * (x.tone != y.tone)
               for x, y in zip(a, b))
    return 1 - cost / (3 * len(a))


class Correction:
    """Which frequent word the common-word correction would write in place of a word it did not know."""

    def __init__(self, frequent, ear):
        self._ear = ear
        self._targets = defaultdict(list)
        for entry in frequent:
            if heard := ear.syllables(entry.word):
                self._targets[entry.word[0], len(entry.word)].append((entry, heard))

    def replacement(self, word):
        heard = self._ear.syllables(word)
        targets = self._targets.get((word[0], len(word)), []) if heard else []
        scored = [(similarity(heard, sounds), entry) for entry, sounds in targets if entry.word != word]
        candidates = sorted(((score, entry) for score, entry in scored if score >= MINIMUM_SCORE),
                            key=lambda candidate: (-candidate[0], -candidate[1].count))
        if not candidates or candidates[0][1].count < FREQUENT:
            return None
        if len(candidates) > 1 and candidates[0][1].count < REQUIRED_LEAD * candidates[1][1].count:
            return None
        return candidates[0][1]


def words_it_would_change(short, correction):
    """The dictionary's words that sound like a far more frequent word: only these need to be listed as known."""
    return (entry.word for entry in short if correction.replacement(entry.word))


def usual_phrases(entries, frequent, correction):
    """A dictionary has 这时 and 系统地 but not 这是 and 系统的, which are just as right and must not be corrected.

    These are the phrases of a word and a function word, in either order, that chance alone would put side by side
    often enough against the frequent word that they sound like, which is then not clearly meant. A slip such as
    觉的 for 觉得, or 我门 for 我们, stays unknown, and so does every phrase that the correction would leave alone
    anyway.
    """
    counts = {entry.word: entry.count for entry in entries}
    total = sum(counts.values())
    words = sorted((word for word in counts if len(word) <= 3), key=counts.get, reverse=True)
    for function_word in FUNCTION_WORDS:
        for word in words:
            chance = PHRASE_LEAD * counts[function_word] * counts[word]
            if chance < FREQUENT * total:
                break
            for phrase in (word + function_word, function_word + word):
                if phrase in counts or len(phrase) > 4:
                    continue
                if (meant := correction.replacement(phrase)) and chance >= meant.count * total:
                    yield phrase


def definition(name, lines):
    text = "\n".join(lines)
    return f'constinit const std::u16string_view {name}{{uR"({text})", {len(text)}}};\n'


def main(dictionary, output):
    entries = read_han_words(dictionary)
    words = [entry for entry in entries if len(entry.word) >= 2]
    short = [entry for entry in words if len(entry.word) <= 4]
    frequent = [entry for entry in short if entry.count >= FREQUENT]
    correction = Correction(frequent, Ear())
    known = set(words_it_would_change(short, correction)).union(usual_phrases(entries, frequent, correction))
    lists = {
        "frequencyList": [f"{entry.word} {entry.count}" for entry in frequent],
        "extraWordList": sorted(known),
        "commonWordList": [entry.word for entry in words if entry.count >= COMMON],
        "nameList": [entry.word for entry in words if is_name(entry)],
    }
    definitions = "".join(definition(name, lines) for name, lines in lists.items())
    output.parent.mkdir(parents=True, exist_ok=True)
    output.write_text(
        f'#include "speech/text/WordLists.h"\n\nnamespace quillo::WordLists {{\n{definitions}}}\n',
        encoding="utf-8",
    )


if __name__ == "__main__":
    main(*map(Path, sys.argv[1:]))
