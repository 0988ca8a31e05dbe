#!/usr/bin/env python3
"""Checks that each room of the program includes only from the rooms beneath it.

usage: includes_go_down.py SOURCE_ROOT FOLDER=BENEATH,BENEATH ...

Each FOLDER=... names a room's folder and the folders of the libraries its
library links; a folder may come more than once (two libraries built from
it). A room may include its own folder and any folder its links reach,
directly or through the rooms beneath. Also refused: two files (a .h and its
.cpp count as one) that include each other, and a room including from a
folder that is no room. Prints each fault and exits 1 if there is any.
"""
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def includes_of(path):
    with open(path, encoding="utf-8", errors="replace") as source:
        for number, line in enumerate(source, 1):
            found = INCLUDE.match(line)
            if found and "/" in found.group(1):
                yield number, found.group(1)


def main(root, rooms):
    links = {}
    for room in rooms:
        folder, _, beneath = room.partition("=")
        links.setdefault(folder, set()).update(b for b in beneath.split(",") if b)

    def reach(folder):
        seen, todo = set(), [folder]
        while todo:
            for lower in links.get(todo.pop(), ()):
                if lower not in seen:
                    seen.add(lower)
                    todo.append(lower)
        return seen

    faults = []
    units = {}  # "game/game" -> the units it includes
    for folder in sorted(links):
        allowed = reach(folder)
        for name in sorted(os.listdir(os.path.join(root, folder))):
            if not name.endswith((".h", ".cpp")):
                continue
            path = f"{folder}/{name}"
            unit = os.path.splitext(path)[0]
            for number, included in includes_of(os.path.join(root, path)):
                target = included.split("/")[0]
                units.setdefault(unit, set()).add(os.path.splitext(included)[0])
                if target == folder or target in allowed:
                    continue
                if target not in links:
                    faults.append(f"{path}:{number} includes {included}: {target}/ is no room of the program")
                else:
                    below = ", ".join(f"{b}/" for b in sorted(allowed)) or "nothing"
                    faults.append(f"{path}:{number} includes {included}, but {folder}/ lies beneath "
                                  f"{target}/: it may include only from {below}")
    for unit in sorted(units):
        for other in sorted(units[unit]):
            if other != unit and unit in units.get(other, ()) and unit < other:
                faults.append(f"{unit} and {other} include each other")
    for fault in faults:
        print(fault)
    if not faults:
        print(f"{len(links)} rooms, each including only from beneath itself")
    return 1 if faults else 0


if __name__ == "__main__":
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    sys.exit(main(sys.argv[1], sys.argv[2:]))
