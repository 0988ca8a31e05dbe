#!/usr/bin/python3
"""Checks that a Japanese braille display can show every character the game
says: each one in the Japanese text of speech/ and of the puzzle book, and
the digits, has cells of its own in liblouis's ja-kantenji table, read as
README.md tells Orca to read it (after liblouis's Unicode display table).
A character the table lacks would reach the display as liblouis's escape,
\\x and its code, in eight cells.

usage: braille_table_knows_the_words.py SOURCE_ROOT
"""
import glob
import os
import re
import sys

import louis

TABLES = ["unicode.dis,ja-kantenji.utb"]
LITERAL = re.compile(r'"((?:[^"\\\n]|\\.)*)"')


def unknown(character):
    """liblouis writes a character its table lacks as "\\x" and four hex
    digits between two single dot 7s; a kana or kanji is never that long."""
    cells = louis.translateString(TABLES, character)
    return len(cells) >= 7 and cells[0] == cells[-1] == "\u2840"


def main(root):
    texts = []
    for path in sorted(glob.glob(os.path.join(root, "speech", "*.cpp")) +
                       glob.glob(os.path.join(root, "puzzles", "*.cpp"))):
        with open(path, encoding="utf-8") as source:
            texts += [t for t in LITERAL.findall(source.read()) if any(ord(c) > 127 for c in t)]
    if not texts:
        sys.exit(f"no Japanese text found under {root}/speech")
    # The check itself must see a character the table lacks.
    if not unknown("\u2603") or unknown("暑"):
        sys.exit("cannot tell a character ja-kantenji lacks from one it has")
    characters = sorted(set("".join(texts) + "0123456789"))
    lacking = [c for c in characters if unknown(c)]
    for text in texts:  # whole texts too: the table list loads and translates
        louis.translateString(TABLES, text)
    if lacking:
        sys.exit("ja-kantenji has no cells for: " + " ".join(f"{c} (U+{ord(c):04X})" for c in lacking))
    print(f"ok: ja-kantenji has cells for all {len(characters)} characters of {len(texts)} texts")


if __name__ == "__main__":
    main(sys.argv[1])
