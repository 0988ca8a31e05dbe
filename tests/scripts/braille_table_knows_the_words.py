#!/usr/bin/python3
"""Checks that a Japanese braille display can show every character the game
says: each one in the Japanese text of speech/ and of the puzzle book, and
the digits, has cells in the table the game's own set-up command
(braille/torvenka-braille-setup) gives Orca, or is left out by it on
purpose (a kanji symbol, whose reading follows it). A character the table
lacks would reach the display as liblouis's escape, \\x and its code.

usage: braille_table_knows_the_words.py SOURCE_ROOT
"""
import glob
import importlib.machinery
import importlib.util
import os
import re
import sys

import louis

LITERAL = re.compile(r'"((?:[^"\\\n]|\\.)*)"')


def chosen_table(root):
    """The table torvenka-braille-setup sets Orca up with."""
    path = os.path.join(root, "braille", "torvenka-braille-setup")
    loader = importlib.machinery.SourceFileLoader("braille_setup", path)
    setup = importlib.util.module_from_spec(importlib.util.spec_from_loader("braille_setup", loader))
    loader.exec_module(setup)
    return setup.six_dot_table()


def lacks(tables, character):
    """liblouis writes a character its tables lack as an escape, and nothing
    at all when asked to leave such characters out; a character the tables
    drop on purpose comes out as nothing either way."""
    return (louis.translateString(tables, character) != "" and
            louis.translateString(tables, character, mode=louis.noUndefined) == "")


def main(root):
    tables = [chosen_table(root)]
    texts = []
    for path in sorted(glob.glob(os.path.join(root, "speech", "*.cpp")) +
                       glob.glob(os.path.join(root, "speech", "*.h")) +
                       glob.glob(os.path.join(root, "puzzles", "*.cpp"))):
        with open(path, encoding="utf-8") as source:
            texts += [t for t in LITERAL.findall(source.read()) if any(ord(c) > 127 for c in t)]
    if not texts:
        sys.exit(f"no Japanese text found under {root}/speech")
    # The check itself must tell a character the table lacks from one it has.
    if not lacks(tables, "\u2603") or lacks(tables, "あ") or lacks(tables, "暑"):
        sys.exit(f"cannot tell a character {tables[0]} lacks from one it has")
    characters = sorted(set("".join(texts) + "0123456789"))
    lacking = [c for c in characters if lacks(tables, c)]
    for text in texts:  # whole texts too: the table loads and translates them
        louis.translateString(tables, text)
    if lacking:
        sys.exit(f"{tables[0]} has no cells for: " + " ".join(f"{c} (U+{ord(c):04X})" for c in lacking))
    print(f"ok: {os.path.basename(tables[0])} has cells for all {len(characters)} characters of {len(texts)} texts")


if __name__ == "__main__":
    main(sys.argv[1])
