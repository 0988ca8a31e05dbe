#!/usr/bin/python3
"""What a braille display of CELLS cells shows when Orca (contracted
braille on, TABLE its table) puts a focused box named TEXT at its first
cell: the text in TABLE's braille, cut to CELLS, the cursor's dots 7 and 8
on the first cell as BRLTTY marks it, in Unicode braille with blank cells
as U+2800 and none at the end, as braille_display.py writes a line.

usage: braille_cells.py TABLE CELLS TEXT
"""
import sys

import louis


def main(table, cells, text):
    line = louis.translateString([table], text).replace(" ", "\u2800")[:cells]
    line = chr(ord(line[0]) | 0xC0) + line[1:]
    print(line.rstrip("\u2800"))


if __name__ == "__main__":
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    main(sys.argv[1], int(sys.argv[2]), sys.argv[3])
