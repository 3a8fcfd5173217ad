"""Usage: word_lists.py DICTIONARY OUTPUT

Turns jieba's dictionary, a word with its count and its tag on each line, into the source file that defines
the lists of speech/text/WordLists.h.
"""

import re
import sys
from pathlib import Path
from typing import NamedTuple

FREQUENT = 300
COMMON = 1000
USUAL_PHRASE = 5
NAME_TAGS = {"nr", "nrfg", "nrt", "ns", "nt"}


class Entry(NamedTuple):
    word: str
    count: int
    tag: str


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


def usual_phrases(entries, frequent):
    """A dictionary has 这时 and 系统地 but not 这是 and 系统的, which are just as right and must not be corrected.

    These are the phrases that end differently from a frequent word, and whose two words are so common that
    chance alone would have put them side by side a few times in the dictionary's corpus.
    """
    counts = {entry.word: entry.count for entry in entries}
    total = sum(counts.values())
    endings = sorted((word for word in counts if len(word) == 1), key=counts.get, reverse=True)
    for stem in {entry.word[:-1] for entry in frequent} & counts.keys():
        for ending in endings:
            if counts[stem] * counts[ending] < USUAL_PHRASE * total:
                break
            yield stem + ending


def definition(name, lines):
    text = "\n".join(lines)
    return f'constinit const std::u16string_view {name}{{uR"({text})", {len(text)}}};\n'


def main(dictionary, output):
    entries = read_han_words(dictionary)
    words = [entry for entry in entries if len(entry.word) >= 2]
    short = [entry for entry in words if len(entry.word) <= 4]
    frequent = [entry for entry in short if entry.count >= FREQUENT]
    known = {entry.word for entry in short}.union(usual_phrases(entries, frequent))
    lists = {
        "frequencyList": [f"{entry.word} {entry.count}" for entry in frequent],
        "extraWordList": sorted(known.difference(entry.word for entry in frequent)),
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
