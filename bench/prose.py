"""Usage: prose.py FORTUNES MANUALS OUTPUT

Collects modern Chinese prose without slips from Debian's packages, one paragraph on a line: the fortunes
that use 的 (classical Chinese has no use for it, so this leaves out the poems and the classics) and the
text of the Simplified Chinese manual pages.
"""

import gzip
import re
import sys
from pathlib import Path

HAN = "\u4e00-\u9fff"


def paragraphs(lines):
    """Joins the lines of each paragraph: Chinese needs no space where a line was broken."""
    paragraph = ""
    for line in lines:
        line = line.strip()
        if not line:
            if paragraph:
                yield paragraph
            paragraph = ""
        elif paragraph and re.match(f"[{HAN}，。、；：？！“”（）]", line) and re.search(f"[{HAN}，。、；：“”（）]$", paragraph):
            paragraph += line
        else:
            paragraph = f"{paragraph} {line}" if paragraph else line
    if paragraph:
        yield paragraph


def fortunes(path):
    text = re.sub(r"\x1b\[[0-9;]*m", "", path.read_text(encoding="utf-8"))
    for entry in text.split("\n%\n"):
        if "的" in entry:
            yield from paragraphs(line for line in entry.splitlines() if not line.lstrip().startswith("--"))


def roff_text(line):
    """The words of one line of a manual page's source, without requests, fonts and escapes."""
    if line.startswith((".\\\"", "'\\\"", '.\\"')):
        return ""
    if line.startswith((".", "'")):
        request, _, rest = line[1:].strip().partition(" ")
        if request not in {"SH", "SS", "B", "I", "BI", "BR", "IB", "IR", "RB", "RI", "TP", "IP", "TH"} or not rest:
            return "" if request not in {"PP", "LP", "P", "sp", "br"} else "\n"
        line = rest.replace('"', " ")
    line = re.sub(r"\\\*(\[[^]]*\]|\(..|.)", "", line)
    line = re.sub(r"\\f(\[[^]]*\]|\(..|.)", "", line)
    line = re.sub(r"\\\((..)", " ", line)
    line = re.sub(r"\\s[-+]?\d", "", line)
    line = re.sub(r"\\[&|^%c]", "", line)
    line = re.sub(r"\\(.)", r"\1", line)
    return line


def manuals(folder):
    for page in sorted(folder.glob("man*/*.gz")):
        try:
            source = gzip.decompress(page.read_bytes()).decode("utf-8")
        except (OSError, UnicodeDecodeError):
            continue
        lines = "\n".join(roff_text(line) for line in source.splitlines())
        yield from paragraphs(lines.splitlines())


def main(fortune_file, manual_folder, output):
    found = [line for line in (*fortunes(fortune_file), *manuals(manual_folder)) if re.search(f"[{HAN}]", line)]
    output.parent.mkdir(parents=True, exist_ok=True)
    output.write_text("\n".join(found) + "\n", encoding="utf-8")


if __name__ == "__main__":
    main(*map(Path, sys.argv[1:]))
