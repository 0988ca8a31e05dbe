#!/usr/bin/python3
"""What a braille display of CELLS cells shows when Orca (contracted
braille on, TABLE its table) puts a focused box named TEXT at its first
cell: the text in TABLE's braille, as many whole words as fit in CELLS
(each with the blanks after it, as Orca counts them with word wrap on: a
window never ends inside a word, so never between a dakuten or the number
sign and what it belongs to), the cursor's dots 7 and 8
on the first cell as BRLTTY marks it, in Unicode braille with blank cells
as U+2800 and none at the end, as braille_display.py writes a line. With
"whole", a text longer than the display is an error rather than cut.

usage: braille_cells.py TABLE CELLS TEXT [whole]
"""
import re
import sys

import louis


def main(table, cells, text, whole=False):
    line = louis.translateString([table], text).replace(" ", "\u2800")
    if whole and len(line) > cells:
        sys.exit(f'"{text}" takes {len(line)} cells, more than the display\'s {cells}: {line}')
    shown = ""
    for word in re.findall("[^\u2800]+\u2800*", line):
        if shown and len(shown) + len(word) > cells:
            break
        shown += word
    if len(shown) > cells:
        sys.exit(f'"{text}" starts with a word longer than the display\'s {cells} cells: {line}')
    line = shown
    line = chr(ord(line[0]) | 0xC0) + line[1:]
    print(line.rstrip("\u2800"))


if __name__ == "__main__":
    if len(sys.argv) not in (4, 5) or sys.argv[4:] not in ([], ["whole"]):
        sys.exit(__doc__)
    main(sys.argv[1], int(sys.argv[2]), sys.argv[3], sys.argv[4:] == ["whole"])
