#!/usr/bin/python3
"""Reads the running game through the real accessibility bus, as a screen
reader does, and checks what it finds.

    read_the_window.py PLACE_KEYS...

Finds the application "torvenka", checks that every cell, palette box, the
swatch and the three text boxes have their names, then presses PLACE_KEYS
with xdotool (the keyboard placement of the top left cell) and waits for the
name-change event of that cell on the bus. Prints what it saw; exits 1 on a
failed check.
"""
import re
import subprocess
import sys

import pyatspi
from gi.repository import GLib

TIMEOUT_MS = 15000


def fail(message):
    print(f"FAIL: {message}", file=sys.stderr)
    sys.exit(1)


def find_game():
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is not None and app.name == "torvenka":
            return app
    fail("no application named torvenka on the accessibility bus: "
         + ", ".join(a.name for a in desktop if a is not None))


def walk(node):
    yield node
    for child in node:
        if child is not None:
            yield from walk(child)


def text_of(node):
    try:
        text = node.queryText()
        return text.getText(0, text.characterCount)
    except NotImplementedError:
        return None


def main():
    place_keys = sys.argv[1:]
    nodes = list(walk(find_game()))
    print(f"{len(nodes)} nodes in the tree")
    names = [n.name for n in nodes]

    cells = [n for n in nodes if re.fullmatch(r"[1-9]行[1-9]列 .+", n.name)]
    if len(cells) != 81:
        fail(f"{len(cells)} named cells, wanted 81")
    palette_list = [n for n in nodes if n.name == "使用することわざ"
                    and n.getRole() == pyatspi.ROLE_LIST]
    spoken = ["暑 あつ", "ひらがなの さ", "寒 さむ", "カタカナの サ", "ひらがなの も",
              "彼 ひ", "岸 がん", "ひらがなの ま", "ひらがなの で"]
    if not palette_list or [c.name for c in palette_list[0]] != spoken:
        fail("the palette does not name its nine characters: "
             + ", ".join(c.name for c in palette_list[0]) if palette_list else "no palette")
    if not any(name.startswith("選択した文字 ") for name in names):
        fail("the swatch has no name")
    for box, text in (("問題番号", "1"), ("お手つき回数", None), ("時間", None)):
        found = [n for n in nodes if n.name == box and n.getRole() == pyatspi.ROLE_TEXT]
        if not found:
            fail(f"no text box named {box}")
        if text is not None and text_of(found[0]) != text:
            fail(f"the box {box} reads {text_of(found[0])!r}, wanted {text!r}")
    nameless = [n for n in nodes if not n.name and n.getRole() in (
        pyatspi.ROLE_PANEL, pyatspi.ROLE_FILLER, pyatspi.ROLE_IMAGE, pyatspi.ROLE_LIST_ITEM)]
    if nameless:
        fail(f"{len(nameless)} nameless frames in the tree")
    first = next(c for c in cells if c.name.startswith("1行1列 "))
    print(f"ok: 81 cells, nine palette characters, the swatch and three boxes are named; "
          f"the top left cell is '{first.name}'")

    heard = []

    # The set-up renames every cell too (to empty); wait for the symbol.
    def on_name_change(event):
        name = event.source.name
        if name.startswith("1行1列 ") and name != "1行1列 空き":
            heard.append(name)
            pyatspi.Registry.stop()

    def press_keys():
        subprocess.run(["xdotool", "key", "--delay", "30", *place_keys], check=True)
        return False

    def give_up():
        pyatspi.Registry.stop()
        return False

    pyatspi.Registry.registerEventListener(on_name_change, "object:property-change:accessible-name")
    GLib.timeout_add(200, press_keys)
    GLib.timeout_add(TIMEOUT_MS, give_up)
    pyatspi.Registry.start()
    if not heard:
        fail(f"no symbol was announced in the top left cell; it reads '{first.name}'")
    print(f"ok: after the keyboard placement the top left cell is announced as '{heard[-1]}'")


if __name__ == "__main__":
    main()
