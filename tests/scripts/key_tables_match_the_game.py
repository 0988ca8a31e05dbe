#!/usr/bin/env python3
"""Checks the key tables of the README and both manual pages against the game's.

usage: key_tables_match_the_game.py KEYTABLE_LINES SOURCE_ROOT

KEYTABLE_LINES is the program that prints the game's key table, a key a
line after its area, with the command it gives there and whether only the
keypad has it ("board<TAB>Shift+R<TAB>MissingInRow<TAB>main"). For the
number box, the board and the palette, each document must name every key
the game binds there and no key it does not (a key only the keypad has
may be named or not), and say what each does: each row's text must word
the command of every key it names, in the order the keys stand ("R / C /
B" reads the row, the column or the block). A key rebound in
keys/keytable.cpp, or a row of a document gone stale, is printed with the
document and the area, and the script exits 1.
"""
import re
import subprocess
import sys

AREAS = ("number box", "board", "palette")

# How the documents write a group of keys.
ARROWS = "Left Right Up Down"
RANGE = re.compile(r"(\d)\s*(?:to|から)\s*(\d)")
SEPARATORS = re.compile(r"[\s,、/;]+|\bor\b|か")
# In the number box digits are typing, which the key table leaves alone.
TYPING = {"digits"} | {str(d) for d in range(10)}

# How each document words a command, by area (None: in any area): a
# pattern found in the row's text, whose first group stands where the
# command is said, so that the order of a row's keys can be checked.
NOT_MISSING, MISSING = r"^(?!.*\bmissing\b).*?", r"^(?=.*\bmissing\b).*?"
ENGLISH = {
    (None, "Left"): r"\b(move)", (None, "Right"): r"\b(move)",
    ("board", "Up"): r"\b(move)", ("board", "Down"): r"\b(move)",
    ("palette", "Up"): r"\b(edge)", ("palette", "Down"): r"\b(edge)",
    ("board", "RowStart"): r"\b(first)\b", ("board", "RowEnd"): r"\b(last)\b",
    ("palette", "RowStart"): r"\b(move)", ("palette", "RowEnd"): r"\b(move)",
    ("board", "Activate"): r"\b(click)\b", ("palette", "Activate"): r"\b(pick)\b",
    (None, "Pick"): r"\b(pick)\b",
    (None, "Time"): r"\b(time)\b",
    (None, "StepUp"): r"(▲)", (None, "StepDown"): r"(▼)", (None, "SetUp"): r"(問題セット)",
    (None, "Row"): NOT_MISSING + r"\b(row)\b",
    (None, "Column"): NOT_MISSING + r"\b(column)\b",
    (None, "Block"): NOT_MISSING + r"\b(block)\b",
    (None, "MissingInRow"): MISSING + r"\b(row)\b",
    (None, "MissingInColumn"): MISSING + r"\b(column)\b",
    (None, "MissingInBlock"): MISSING + r"\b(block)\b",
    (None, "EmptyCells"): r"\b(how many)\b",
    (None, "Where"): r"\b(where)\b",
    (None, "NextEmpty"): r"\b(next)\b", (None, "PreviousEmpty"): r"\b(previous)\b",
    (None, "Keys"): r"\b(keys)\b",
}
NOT_LACKING, LACKING = r"^(?!.*まだない).*?", r"^(?=.*まだない).*?"
JAPANESE = {
    (None, "Left"): r"(動)", (None, "Right"): r"(動)",
    ("board", "Up"): r"(動)", ("board", "Down"): r"(動)",
    ("palette", "Up"): r"(端)", ("palette", "Down"): r"(端)",
    ("board", "RowStart"): r"(最初)", ("board", "RowEnd"): r"(最後)",
    ("palette", "RowStart"): r"(動)", ("palette", "RowEnd"): r"(動)",
    ("board", "Activate"): r"(クリック)", ("palette", "Activate"): r"(選)",
    (None, "Pick"): r"(選)",
    (None, "Time"): r"(時間)",
    (None, "StepUp"): r"(▲)", (None, "StepDown"): r"(▼)", (None, "SetUp"): r"(問題セット)",
    (None, "Row"): NOT_LACKING + r"(行)",
    (None, "Column"): NOT_LACKING + r"(列)",
    (None, "Block"): NOT_LACKING + r"(ブロック)",
    (None, "MissingInRow"): LACKING + r"(行)",
    (None, "MissingInColumn"): LACKING + r"(列)",
    (None, "MissingInBlock"): LACKING + r"(ブロック)",
    (None, "EmptyCells"): r"(いくつ)",
    (None, "Where"): r"(場所)",
    (None, "NextEmpty"): r"(次)", (None, "PreviousEmpty"): r"(前)",
    (None, "Keys"): r"(キー)",
}


def keys_named(text):
    """The keys a document's key cell names, in order: 'Space or Return, or 1 to 9'."""
    text = re.sub(r"\(.*?\)|（.*?）", " ", text)
    text = re.sub(r"(?i)arrow keys|矢印キー", ARROWS, text)
    text = RANGE.sub(lambda m: " ".join(str(d) for d in range(int(m[1]), int(m[2]) + 1)), text)
    return [key for key in SEPARATORS.split(text) if key]


def readme_rows(path):
    """The README's table under "Without a mouse": (area, keys, what they do) a row."""
    rows = []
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
                area = next((name for name in AREAS if cells[0].startswith(name)), None)
            if area and not cells[1].startswith("Tab"):
                rows.append((area, keys_named(cells[1]), cells[2]))
    return rows


def roff_text(line):
    """A line of a manual page as it reads: no macro name, quotes or escapes."""
    line = re.sub(r"^\.(?:BR?|JA)\s+", "", line)
    line = re.sub(r"\\f[RBIP]|\\[:c]", " ", line).replace('"', " ")
    return line.replace("\\-", "-")


def manual_rows(path, sections):
    """A manual page's tagged paragraphs (.TP) under the areas' sections: (area, keys, body) a row."""
    rows = []
    area = None
    row = None
    with open(path, encoding="utf-8") as page:
        for line in page:
            line = line.rstrip("\n")
            if row and row[1] is None:  # the tag: the keys
                row = (area, keys_named(roff_text(line)), "")
                continue
            if row and ((line.startswith(".") and not line.startswith(".JA")) or not line):
                rows.append(row)
                row = None
            if line.startswith((".SS", ".SH")):
                area = sections.get(line[3:].strip())
            elif line == ".TP":
                row = (area, None, "") if area else None
            elif row:
                row = (area, row[1], f"{row[2]} {roff_text(line)}")
    if row:
        rows.append(row)
    return rows


def faults_of(rows, game, wording):
    """What a document's rows get wrong against the game's table."""
    faults = []
    for area in AREAS:
        named = {key for row_area, keys, _ in rows if row_area == area for key in keys}
        if area == "number box":
            named -= TYPING
        for key in sorted(key for key, (_, keypad) in game[area].items() if not keypad and key not in named):
            faults.append(f"the {area}'s keys leave out {key}")
        for key in sorted(named - game[area].keys()):
            faults.append(f"the {area}'s keys name {key}, which the game does not bind there")
    for area, keys, text in rows:
        said_at = []
        for key in keys:
            if key not in game[area]:
                continue
            command = game[area][key][0]
            pattern = wording.get((area, command)) or wording.get((None, command))
            found = re.search(pattern, text, re.IGNORECASE | re.DOTALL) if pattern else None
            if not found:
                faults.append(f"the {area}'s {key} gives {command}, which its row does not say: {text.strip()!r}")
                continue
            said_at.append((found.start(1), key, command))
        for (before, key_before, _), (after, key, command) in zip(said_at, said_at[1:]):
            if after < before:
                faults.append(f"the {area}'s {key} ({command}) is said before {key_before} in its row, "
                              f"but named after it: {text.strip()!r}")
    return faults


def main(lines_program, root):
    game = {area: {} for area in AREAS}  # area -> key -> (command, keypad only)
    for line in subprocess.run([lines_program], check=True, capture_output=True, text=True).stdout.splitlines():
        area, key, command, keypad = line.split("\t")
        game[area][key] = (command, keypad == "keypad")
    documents = {
        "README.md": (readme_rows(f"{root}/README.md"), ENGLISH),
        "packaging/torvenka.6.in": (manual_rows(f"{root}/packaging/torvenka.6.in", {
            "In the number box (it has the keyboard at start)": "number box",
            "On the board": "board", "On the palette": "palette"}), ENGLISH),
        "packaging/torvenka.ja.6.in": (manual_rows(f"{root}/packaging/torvenka.ja.6.in", {
            "問題番号の欄（起動時にキーボードを受けます）": "number box",
            "盤": "board", "盤の下の文字": "palette"}), JAPANESE),
    }
    faults = []
    for document, (rows, wording) in documents.items():
        faults += [f"{document}: {fault}" for fault in faults_of(rows, game, wording)]
    for fault in faults:
        print(fault)
    if not faults:
        print(f"{len(documents)} documents name the {len(game['number box'])} keys of the number box, "
              f"the {len(game['board'])} of the board and the {len(game['palette'])} of the palette, "
              f"and what each does")
    return 1 if faults else 0


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    sys.exit(main(sys.argv[1], sys.argv[2]))
