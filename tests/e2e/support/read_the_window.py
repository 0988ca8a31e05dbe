#!/usr/bin/python3
"""Reads the running game through the real accessibility bus, as a screen
reader does, and checks what it finds.

    read_the_window.py

Finds the application "torvenka" and checks that every cell, palette box,
the swatch and the three text boxes have their names, and that no box is
marked transient (uncachable). Then plays a few keys
with xdotool and waits, after each, for the name-change event a screen
reader must hear: the swatch after a pick, a cell after a placement, and a
cell as the answer view is shown and hidden. Such events reach a screen
reader only on the real bus. Prints what it heard; exits 1 on a failed check.
"""
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

from spoken_words import WORDS, is_cell_name, place  # beside this file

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


# Keys pressed in turn, each with the name the control it changes must be
# announced by. Puzzle 1's top left cell is empty and takes symbol 9 (で);
# the third cell of the first row is empty, its solution ま. From the board,
# five Tabs reach the answer button.
STEPS = [
    (["Return", "shift+Tab", "9"], f"{WORDS['swatch_name']} 9 ひらがなの で"),  # the swatch renamed by a pick
    (["space"], f"{place(1, 1)} ひらがなの で"),                            # a keyboard placement
    (["Tab"] * 5 + ["space"], f"{place(1, 3)} かいとう ひらがなの ま"),      # the answer shown
    (["space"], f"{place(1, 3)} {WORDS['empty_word']}"),                  # and hidden again
]


def listen_while_playing():
    """Plays STEPS, waiting after each for its name-change event on the bus.
    Returns the step whose event never came, or None."""
    pending = list(STEPS)
    missed = []
    deadline = []

    def press_next():
        if not pending:
            pyatspi.Registry.stop()
            return False
        keys, _ = pending[0]
        subprocess.run(["xdotool", "key", "--delay", "30", *keys], check=True)
        deadline.append(GLib.timeout_add(TIMEOUT_MS, give_up))
        return False

    def on_name_change(event):
        # The name the event carries, not the name asked for now, which a
        # later change may already have replaced.
        name = event.any_data if isinstance(event.any_data, str) else event.source.name
        if pending and name == pending[0][1]:
            print(f"ok: after {' '.join(pending[0][0])} a screen reader hears '{name}'")
            pending.pop(0)
            GLib.source_remove(deadline.pop())
            GLib.idle_add(press_next)

    def give_up():
        missed.append(pending[0])
        pyatspi.Registry.stop()
        return False

    pyatspi.Registry.registerEventListener(on_name_change, "object:property-change:accessible-name")
    GLib.timeout_add(200, press_next)
    pyatspi.Registry.start()
    return missed[0] if missed else None


def wait_for(condition, seconds=TIMEOUT_MS / 1000):
    """Polls until condition() holds; False if it never did."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        if condition():
            return True
        time.sleep(0.1)
    return False


def main():
    nodes = list(walk(find_game()))
    print(f"{len(nodes)} nodes in the tree")
    names = [n.name for n in nodes]

    cells = [n for n in nodes if is_cell_name(n.name)]
    if len(cells) != 81:
        fail(f"{len(cells)} named cells, wanted 81")
    palette_list = [n for n in nodes if n.name == WORDS["palette_name"]
                    and n.getRole() == pyatspi.ROLE_FILLER]
    # Each with the digit that picks it.
    spoken = [f"{digit} {name}" for digit, name in enumerate(
        ["暑 あつ", "ひらがなの さ", "寒 さむ", "カタカナの サ", "ひらがなの も",
         "彼 ひ", "岸 がん", "ひらがなの ま", "ひらがなの で"], start=1)]
    if not palette_list or [c.name for c in palette_list[0]] != spoken:
        fail("the palette does not name its nine characters: "
             + ", ".join(c.name for c in palette_list[0]) if palette_list else "no palette")
    if not any(name.startswith(WORDS["swatch_name"] + " ") for name in names):
        fail("the swatch has no name")
    for box, text in ((WORDS["number_box_name"], "1"), (WORDS["mistakes_box_name"], None),
                      (WORDS["time_box_name"], None)):
        found = [n for n in nodes if n.name == box and n.getRole() == pyatspi.ROLE_TEXT]
        if not found:
            fail(f"no text box named {box}")
        if text is not None and text_of(found[0]) != text:
            fail(f"the box {box} reads {text_of(found[0])!r}, wanted {text!r}")
    nameless = [n for n in nodes if not n.name and n.getRole() in (
        pyatspi.ROLE_PANEL, pyatspi.ROLE_FILLER, pyatspi.ROLE_IMAGE, pyatspi.ROLE_LIST_ITEM)]
    if nameless:
        fail(f"{len(nameless)} nameless frames in the tree")
    # libatspi keeps nothing it learns of an object marked transient (Qt
    # marks every list item so): a reader would ask each box the same
    # things over the bus again and again on every move.
    transient = [n.name for n in cells + list(palette_list[0])
                 if n.getState().contains(pyatspi.STATE_TRANSIENT)]
    if transient:
        fail(f"{len(transient)} boxes are transient, so never cached: {transient[0]}")
    first = next(c for c in cells if c.name.startswith(place(1, 1) + " "))
    print(f"ok: 81 cells, nine palette characters, the swatch and three boxes are named; "
          f"the top left cell is '{first.name}'")

    missed = listen_while_playing()
    if missed:
        keys, name = missed
        fail(f"after {' '.join(keys)} no screen reader heard '{name}'")

    # The answer button (which has the keyboard after the steps) is a toggle,
    # pressed while the answer is shown.
    answer = WORDS["answer_button_name"]
    button = next((n for n in walk(find_game()) if n.name == answer), None)
    if button is None:
        fail(f"no button named {answer}")
    for keys, shown in (([], False), (["space"], True), (["space"], False)):
        if keys:
            subprocess.run(["xdotool", "key", *keys], check=True)
        if not wait_for(lambda: button.getState().contains(pyatspi.STATE_CHECKED) == shown):
            fail(f"{answer} does not read {'pressed' if shown else 'not pressed'} "
                 f"after {' '.join(keys) or 'the steps'}")
    print(f"ok: {answer} reads pressed while the answer is shown ({button.getRoleName()})")


if __name__ == "__main__":
    main()
