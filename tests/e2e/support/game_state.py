#!/usr/bin/python3
"""Prints what a player's moves change in the running game, read through
the real accessibility bus as a screen reader reads it, one line each:

    focused <the focused cell's or palette box's name>
    mistakes <the mistakes box's text>
    swatch <the swatch's name: the symbol picked>
    board <the 81 cells' names, joined by |>

Two prints compare equal exactly when no placement, pick, cursor move or
mistake came between them. Exits 1 if the game is not on the bus.
"""
import os
import sys

import pyatspi

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from read_the_window import walk  # noqa: E402 (found beside this file)
from spoken_words import WORDS, is_cell_name  # noqa: E402


def find_game():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "torvenka":
            return app
    print("no application named torvenka on the accessibility bus", file=sys.stderr)
    sys.exit(1)


def is_cell(node):
    # A cell's name starts with its row and column: "5ぎょう 6れつ …".
    return node.getRole() == pyatspi.ROLE_MENU_ITEM and is_cell_name(node.name)


def main():
    nodes = list(walk(find_game()))
    cells = [n for n in nodes if is_cell(n)]
    focused = [n.name for n in nodes if n.getRole() == pyatspi.ROLE_MENU_ITEM
               and n.getState().contains(pyatspi.STATE_FOCUSED)]
    mistakes = [n for n in nodes if n.name == WORDS["mistakes_box_name"] and n.getRole() == pyatspi.ROLE_TEXT]
    # The swatch's name goes on with the pick; its caption is the bare name.
    swatch = [n.name for n in nodes if n.name.startswith(WORDS["swatch_name"] + " ")]
    text = mistakes[0].queryText() if mistakes else None
    print("focused", "|".join(focused) or "(none)")
    print("mistakes", text.getText(0, text.characterCount) if text else "(no box)")
    print("swatch", swatch[0] if swatch else "(none)")
    print("board", "|".join(c.name for c in cells))


if __name__ == "__main__":
    main()
