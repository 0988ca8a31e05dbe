"""The game's words the scripts find things by, read from spoken-words
beside this file as a shell reads it (the shell scripts source it), with
the cell names built from them."""
import os
import re

_LINE = re.compile(r"([a-z0-9_]+)=(?:'([^']*)'|([^'\s]*))")


def _read(path):
    # The lines tst_scriptwords reads, no other: a line of another shape is
    # an error here too, not a word quietly missed.
    words = {}
    with open(path, encoding="utf-8") as file:
        for number, line in enumerate(file, start=1):
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            match = _LINE.fullmatch(line)
            if not match or match[1] in words:
                raise ValueError(f"line {number} of {path}: {line}")
            words[match[1]] = match[2] if match[2] is not None else match[3]
    return words


WORDS = _read(os.path.join(os.path.dirname(os.path.abspath(__file__)), "spoken-words"))

_CELL_NAME = re.compile(rf"[1-9]{re.escape(WORDS['row_word'])} [1-9]{re.escape(WORDS['column_word'])} .+")


def place(row, column):
    """Where a cell is, as its name starts: row and column from 1."""
    return f"{row}{WORDS['row_word']} {column}{WORDS['column_word']}"


def is_cell_name(name):
    """The name is a cell's: its row, its column, what it shows."""
    return _CELL_NAME.fullmatch(name) is not None
