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
NAME_TAGS = {"nr", "nrfg", "nrt", "ns", "nt"}


class Entry(NamedTuple):
    word: str
    count: int
    tag: str


def read_han_words(path):
    entries = {}
    for line in path.read_text(encoding="utf-8").splitlines():
        word, count, tag = line.split()
        if re.fullmatch("[\u4e00-\u9fff]{2,}", word):
            entries[word] = Entry(word, int(count), tag)
    return sorted(entries.values())


def is_name(entry):
    # The dictionary takes many everyday words that begin like a surname for people: 明白, 文明, 高峰.
    is_everyday_word = entry.tag == "nr" and len(entry.word) == 2 and entry.count >= FREQUENT
    return entry.tag in NAME_TAGS and not is_everyday_word


def definition(name, lines):
    text = "\n".join(lines)
    return f'constinit const std::u16string_view {name}{{uR"({text})", {len(text)}}};\n'


def main(dictionary, output):
    entries = read_han_words(dictionary)
    short = [entry for entry in entries if len(entry.word) <= 4]
    lists = {
        "frequencyList": [f"{entry.word} {entry.count}" for entry in short if entry.count >= FREQUENT],
        "extraWordList": [entry.word for entry in short if entry.count < FREQUENT],
        "commonWordList": [entry.word for entry in entries if entry.count >= COMMON],
        "nameList": [entry.word for entry in entries if is_name(entry)],
    }
    definitions = "".join(definition(name, lines) for name, lines in lists.items())
    output.write_text(
        f'#include "speech/text/WordLists.h"\n\nnamespace quillo::WordLists {{\n{definitions}}}\n',
        encoding="utf-8",
    )


if __name__ == "__main__":
    main(*map(Path, sys.argv[1:]))
