#!/usr/bin/env python3
"""Checks the key tables of the README and both manual pages against the game's.

usage: key_tables_match_the_game.py KEYTABLE_LINES SOURCE_ROOT

KEYTABLE_LINES is the program that prints the game's key table, a key a
line after its area ("board<TAB>Shift+R"). For the board and the palette,
each document must name every key the game binds there and no key it does
not: a key rebound in keys/keytable.cpp, or a row of a document gone stale,
is printed with the document and the area, and the script exits 1.
"""
import re
import subprocess
import sys

# How the documents write a group of keys.
ARROWS = "Left Right Up Down"
RANGE = re.compile(r"(\d)\s*(?:to|から)\s*(\d)")
SEPARATORS = re.compile(r"[\s,、/;]+|\bor\b|か")


def keys_named(text):
    """The keys a document's key cell names: 'Space or Return, or 1 to 9'."""
    text = re.sub(r"\(.*?\)|（.*?）", " ", text)
    text = re.sub(r"(?i)arrow keys|矢印キー", ARROWS, text)
    text = RANGE.sub(lambda m: " ".join(str(d) for d in range(int(m[1]), int(m[2]) + 1)), text)
    return {key for key in SEPARATORS.split(text) if key}


def readme_keys(path):
    """The README's table under "Without a mouse": the board's and palette's rows."""
    areas = {"board": set(), "palette": set()}
    area = None
    in_table = False
    with open(path, encoding="utf-8") as readme:
        for line in readme:
            if line.startswith("### Without a mouse"):
                in_table = True
                continue
            if in_table and line.startswith("#"):
                break
            cells = [cell.strip() for cell in line.strip().strip("|").split("|")]
            if not in_table or not line.startswith("|") or len(cells) != 3 or set(cells[1]) <= {"-"}:
                continue
            if cells[0]:
                area = next((name for name in areas if cells[0].startswith(name)), None)
            if area and not cells[1].startswith("Tab"):
                areas[area] |= keys_named(cells[1])
    return areas


def manual_keys(path, sections):
    """A manual page's tagged paragraphs (.TP) under the board's and the palette's sections."""
    areas = {"board": set(), "palette": set()}
    area = None
    tag_next = False
    with open(path, encoding="utf-8") as page:
        for line in page:
            line = line.rstrip("\n")
            if line.startswith((".SS", ".SH")):
                area = sections.get(line[3:].strip())
                continue
            if line == ".TP":
                tag_next = True
                continue
            if tag_next and area:
                text = re.sub(r"^\.BR?\s+", "", line).replace('"', " ")
                text = re.sub(r"\\f[RBIP]", " ", text)
                areas[area] |= keys_named(text)
            tag_next = False
    return areas


def main(lines_program, root):
    game = {"board": set(), "palette": set()}
    for line in subprocess.run([lines_program], check=True, capture_output=True, text=True).stdout.splitlines():
        area, key = line.split("\t")
        game[area].add(key)
    documents = {
        "README.md": readme_keys(f"{root}/README.md"),
        "packaging/torvenka.6.in": manual_keys(f"{root}/packaging/torvenka.6.in",
                                               {"On the board": "board", "On the palette": "palette"}),
        "packaging/torvenka.ja.6.in": manual_keys(f"{root}/packaging/torvenka.ja.6.in",
                                                  {"盤": "board", "盤の下の文字": "palette"}),
    }
    faults = []
    for document, areas in documents.items():
        for area, named in areas.items():
            for key in sorted(game[area] - named):
                faults.append(f"{document}: the {area}'s keys leave out {key}")
            for key in sorted(named - game[area]):
                faults.append(f"{document}: the {area}'s keys name {key}, which the game does not bind there")
    for fault in faults:
        print(fault)
    if not faults:
        print(f"{len(documents)} documents name the {len(game['board'])} keys of the board "
              f"and the {len(game['palette'])} of the palette")
    return 1 if faults else 0


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    sys.exit(main(sys.argv[1], sys.argv[2]))
