#!/usr/bin/python3
"""Counts the game's applications on the real accessibility bus, as a
screen reader that lists them sees them.

    game_on_the_bus.py PID

Waits until the game's own application (the one holding its window) is
there, then lists every application of process PID or named torvenka, and
exits 1 unless it is the only one: a tool that takes the first torvenka it
finds must get the game.
"""
import sys
import time

import pyatspi

TIMEOUT_S = 15


def describe(app):
    return "%s (pid %d, %d children)" % (app.name, app.get_process_id(), app.childCount)


def games(pid):
    found = []
    for app in pyatspi.Registry.getDesktop(0):
        try:
            if app is not None and (app.name == "torvenka" or app.get_process_id() == pid):
                found.append(app)
        except Exception:  # an application leaving the bus meanwhile
            pass
    return found


def main():
    pid = int(sys.argv[1])
    deadline = time.monotonic() + TIMEOUT_S
    while not any(app.childCount > 0 for app in games(pid)):
        if time.monotonic() > deadline:
            print("FAIL: the game's window never appeared on the accessibility bus", file=sys.stderr)
            return 1
        time.sleep(0.2)
    found = games(pid)
    print("the game on the accessibility bus: " + "; ".join(describe(app) for app in found))
    if len(found) != 1:
        print("FAIL: the game is on the accessibility bus %d times, in this order: %s" % (
            len(found), "; ".join(describe(app) for app in found)), file=sys.stderr)
        return 1
    return 0


sys.exit(main())
