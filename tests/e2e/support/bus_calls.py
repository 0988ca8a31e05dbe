#!/usr/bin/python3
"""Calls a running program's objects on the real accessibility bus, as any
screen reader, inspector or test tool on the desktop may, bad calls
included, and checks that each call changes or stops nothing.

    bus_calls.py --rows
    bus_calls.py --row N --pid PID [--app NAME]
    bus_calls.py --from-before-start PROGRAM --ready FILE

--rows lists the table's rows, one a line. --row runs row N against the
program with process id PID, which the accessibility bus knows as NAME
(torvenka unless told), and prints what the row got. Every call gets a
reply or an error within a second, the program lives and answers, every
object keeps its name, and a text box changes only as a player's own edit
would, never holding a control character or growing past a few dozen
characters; the program's resident memory stays within bounds. Exits 1
when a row fails, naming the call and the object.

--from-before-start asks every program that joins the bus for all its
properties, from the moment it joins, and creates FILE once it is on the
bus: start PROGRAM after that. The program must refuse each call that
reaches it (NotSupported), never answer nor leave one unanswered, and live.
"""
import argparse
import os
import subprocess
import sys
import time
import unicodedata

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, Gio, GLib  # noqa: E402
from join_race import NOT_SUPPORTED, UNKNOWN_OBJECT, JoinRace  # noqa: E402

REPLY_WITHIN_MS = 1000
ROOT = "/org/a11y/atspi/accessible/root"
ACCESSIBLE = "org.a11y.atspi.Accessible"
TEXT = "org.a11y.atspi.Text"
EDITABLE = "org.a11y.atspi.EditableText"
PROPERTIES = "org.freedesktop.DBus.Properties"
INT_MIN, INT_MAX = -2**31, 2**31 - 1
SCREEN = 0                    # AT-SPI's screen coordinates
LONGEST_TEXT = 64             # far beyond what the game writes or any row adds
MEMORY_GROWTH_KB = 64 * 1024  # a row's calls may cost a little memory, not more
# Qt 6 numbers its accessible objects from 2^31 up, one a new object.
FIRST_ID, IDS_PROBED = 2**31, 1000


class RowFailed(Exception):
    pass


def variant_of(signature, values):
    return GLib.Variant(f"({signature})", tuple(values)) if signature else None


def shown(value):
    text = repr(value)
    return text if len(text) <= 60 else text[:57] + "..."


def process_alive(pid):
    try:
        with open(f"/proc/{pid}/stat") as stat:
            return stat.read().rsplit(")", 1)[1].split()[0] not in "ZX"
    except OSError:
        return False


class Program:
    """The program under test on the accessibility bus, and what the row's
    calls did to it so far."""

    def __init__(self, app, pid):
        session = Gio.bus_get_sync(Gio.BusType.SESSION)
        address = session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress",
                                     None, GLib.VariantType("(s)"), 0, 5000).unpack()[0]
        self.bus = Gio.DBusConnection.new_for_address_sync(
            address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT
            | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION)
        self.app, self.pid = app, pid
        self.name = self._find()
        self.memory_at_start = self.memory_kb()
        self.calls = self.errors = 0
        self.slowest_ms = 0.0

    # ---- plain calls, trusted to be well-formed ----

    def ask(self, path, interface, method, signature="", *args, bus=None):
        return self.bus.call_sync(bus or self.name, path, interface, method, variant_of(signature, args),
                                  None, 0, REPLY_WITHIN_MS).unpack()

    def _find(self):
        deadline = time.monotonic() + 15
        while time.monotonic() < deadline:
            apps = self.ask(ROOT, ACCESSIBLE, "GetChildren", bus="org.a11y.atspi.Registry")[0]
            for bus, _ in apps:
                try:
                    pid = self.bus.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus",
                                             "org.freedesktop.DBus", "GetConnectionUnixProcessID",
                                             GLib.Variant("(s)", (bus,)), None, 0, REPLY_WITHIN_MS).unpack()[0]
                    if pid == self.pid and self.ask(ROOT, PROPERTIES, "Get", "ss", ACCESSIBLE, "Name",
                                                    bus=bus)[0] == self.app:
                        return bus
                except GLib.Error:
                    pass
            time.sleep(0.2)
        raise RowFailed(f"no application {self.app} of process {self.pid} on the accessibility bus")

    def memory_kb(self):
        with open(f"/proc/{self.pid}/status") as status:
            return next(int(line.split()[1]) for line in status if line.startswith("VmRSS:"))

    def alive(self):
        return process_alive(self.pid)

    def prop(self, path, interface, name):
        return self.ask(path, PROPERTIES, "Get", "ss", interface, name)[0]

    def object_name(self, path):
        return self.prop(path, ACCESSIBLE, "Name")

    def role(self, path):
        return self.ask(path, ACCESSIBLE, "GetRole")[0]

    def showing(self, path):
        return self.has_state(path, Atspi.StateType.SHOWING)

    def has_state(self, path, state):
        low, high = self.ask(path, ACCESSIBLE, "GetState")[0]
        return bool((low | high << 32) & 1 << int(state))

    def children(self, path):
        return [child for bus, child in self.ask(path, ACCESSIBLE, "GetChildren")[0] if bus == self.name]

    def centre(self, path):
        x, y, w, h = self.ask(path, "org.a11y.atspi.Component", "GetExtents", "u", SCREEN)[0]
        return x + w // 2, y + h // 2

    def box_text(self, path):
        """The box's text, or why it cannot be read."""
        count = self.prop(path, TEXT, "CharacterCount")
        if count > LONGEST_TEXT:
            return None, f"{count} characters"
        try:
            return self.ask(path, TEXT, "GetText", "ii", 0, -1)[0], None
        except GLib.Error as error:
            return None, f"{count} characters that do not read back ({error.message})"

    def walk(self):
        """Every object reachable from the application, with its parent,
        by the children each lists."""
        found, todo = {ROOT: None}, [ROOT]
        while todo:
            path = todo.pop(0)
            for child in self.children(path):
                if child not in found:
                    found[child] = path
                    todo.append(child)
        return found

    def describe(self, path):
        try:
            return f"{Atspi.role_get_name(self.role(path))} '{self.object_name(path)}' ({path})"
        except GLib.Error:
            return path

    # ---- the row's calls, each checked ----

    def call(self, path, interface, method, signature="", *args, raw=None):
        """Calls method on path with args of signature (or the raw variant
        given) and fails the row unless a reply or an error comes within
        REPLY_WITHIN_MS and the program still lives and answers. Returns the
        reply, or None for an error."""
        what = f"{interface.rsplit('.', 1)[1]}.{method}({', '.join(shown(a) for a in args)})" \
            if raw is None else f"{interface.rsplit('.', 1)[1]}.{method}{raw.print_(True)}"
        start = time.monotonic()
        reply = None
        try:
            reply = self.bus.call_sync(self.name, path, interface, method,
                                       raw if raw is not None else variant_of(signature, args),
                                       None, 0, REPLY_WITHIN_MS).unpack()
        except GLib.Error as error:
            if error.matches(Gio.io_error_quark(), Gio.IOErrorEnum.TIMED_OUT):
                raise RowFailed(f"no reply within {REPLY_WITHIN_MS} ms to {what} on {path}; "
                                f"the program {'still runs' if self.alive() else 'died'}")
            if "NoReply" in (Gio.DBusError.get_remote_error(error) or ""):
                raise RowFailed(f"{what} on {path}: the program left the bus without replying "
                                f"({'alive' if self.alive() else 'dead'})")
            self.errors += 1
        took = (time.monotonic() - start) * 1000
        self.calls += 1
        self.slowest_ms = max(self.slowest_ms, took)
        if took > REPLY_WITHIN_MS:
            raise RowFailed(f"{what} on {path} took {took:.0f} ms")
        if not self.alive():
            raise RowFailed(f"the program died at {what} on {path}")
        try:
            self.ask(ROOT, ACCESSIBLE, "GetRole")
        except GLib.Error as error:
            raise RowFailed(f"after {what} on {path} the program answers no more ({error.message})")
        self.last_call = what
        return reply

    def summary(self):
        grown = self.memory_kb() - self.memory_at_start
        return (f"{self.calls} calls, {self.errors} answered by an error, slowest {self.slowest_ms:.0f} ms, "
                f"memory {'+' if grown >= 0 else ''}{grown // 1024} MB")


class Watch:
    """What no call may change: every object's name, and each text box's
    text but for a player's own edit."""

    def __init__(self, program):
        self.p = program
        tree = program.walk()
        self.names = {path: program.object_name(path) for path in tree}
        self.boxes = [path for path in tree if program.role(path) == int(Atspi.Role.TEXT)]
        self.texts = {box: self.read(box) for box in self.boxes}
        # Those a player may type into.
        self.editable = {box for box in self.boxes if program.has_state(box, Atspi.StateType.EDITABLE)}

    def read(self, box):
        text, trouble = self.p.box_text(box)
        if trouble:
            raise RowFailed(f"the box '{self.names[box]}' holds {trouble}, after {self.p.last_call}")
        bad = [c for c in text if unicodedata.category(c) in ("Cc", "Cf", "Cs", "Co", "Cn") or c == "\ufffd"]
        if bad:
            raise RowFailed(f"the box '{self.names[box]}' holds {text!r}, with characters no player types "
                            f"{[f'U+{ord(c):04X}' for c in bad[:5]]}, after {self.p.last_call}")
        return text

    def check_boxes(self, edited=None, allowed=()):
        """Every box reads as before, but box `edited`, which may also read
        as any text in `allowed` (the edit a player could have made)."""
        for box in self.boxes:
            text = self.read(box)
            before = self.texts[box]
            edits = allowed if box == edited and box in self.editable else ()
            if text != before and text not in edits:
                raise RowFailed(f"{self.p.last_call} changed the box '{self.names[box]}' from {before!r} "
                                f"to {text!r}" + (f"; a player's edit gives {sorted(edits)}" if edits else ""))
            self.texts[box] = text

    def check_names(self):
        for path, name in self.names.items():
            try:
                now = self.p.object_name(path)
            except GLib.Error as error:
                raise RowFailed(f"'{name}' ({path}) is gone: {error.message}")
            if now != name:
                raise RowFailed(f"'{name}' ({path}) is now named '{now}'")

    def check_memory(self):
        grown = self.p.memory_kb() - self.p.memory_at_start
        if grown > MEMORY_GROWTH_KB:
            raise RowFailed(f"the program's resident memory grew by {grown // 1024} MB")


# ---- the rows ----

def one_of_each_role(p, tree):
    seen = {}
    for path in tree:
        seen.setdefault(p.role(path), path)
    return list(seen.values())


def get_all_on_every_object(p, watch):
    for path in watch.names:
        p.call(path, PROPERTIES, "GetAll", "s", ACCESSIBLE)
        watch.check_boxes()


# Methods the bridge serves, with the signature a good call has; each is
# called with none of its arguments, with its first alone, and with a lone
# variant.
METHODS = [
    (PROPERTIES, "Get", "ss", (ACCESSIBLE, "Name")),
    (PROPERTIES, "GetAll", "s", (ACCESSIBLE,)),
    (PROPERTIES, "Set", "ssv", ("org.a11y.atspi.Application", "Id", GLib.Variant("i", 0))),
    (ACCESSIBLE, "GetChildAtIndex", "i", (0,)),
    ("org.a11y.atspi.Application", "GetLocale", "u", (0,)),
    ("org.a11y.atspi.Component", "Contains", "iiu", (0, 0, SCREEN)),
    ("org.a11y.atspi.Component", "GetAccessibleAtPoint", "iiu", (0, 0, SCREEN)),
    ("org.a11y.atspi.Component", "GetExtents", "u", (SCREEN,)),
    ("org.a11y.atspi.Component", "GetPosition", "u", (SCREEN,)),
    ("org.a11y.atspi.Component", "SetExtents", "iiiiu", (0, 0, 1, 1, SCREEN)),
    ("org.a11y.atspi.Component", "SetPosition", "iiu", (0, 0, SCREEN)),
    ("org.a11y.atspi.Component", "SetSize", "ii", (1, 1)),
    ("org.a11y.atspi.Component", "ScrollTo", "u", (0,)),
    ("org.a11y.atspi.Component", "ScrollToPoint", "uii", (SCREEN, 0, 0)),
    ("org.a11y.atspi.Action", "DoAction", "i", (0,)),
    ("org.a11y.atspi.Action", "GetName", "i", (0,)),
    ("org.a11y.atspi.Action", "GetDescription", "i", (0,)),
    ("org.a11y.atspi.Action", "GetKeyBinding", "i", (0,)),
    (TEXT, "AddSelection", "ii", (0, 1)),
    (TEXT, "GetAttributeRun", "ib", (0, True)),
    (TEXT, "GetAttributeValue", "is", (0, "weight")),
    (TEXT, "GetAttributes", "i", (0,)),
    (TEXT, "GetBoundedRanges", "iiiiuii", (0, 0, 1, 1, SCREEN, 0, 0)),
    (TEXT, "GetCharacterAtOffset", "i", (0,)),
    (TEXT, "GetCharacterExtents", "iu", (0, SCREEN)),
    (TEXT, "GetOffsetAtPoint", "iiu", (0, 0, SCREEN)),
    (TEXT, "GetRangeExtents", "iiu", (0, 1, SCREEN)),
    (TEXT, "GetSelection", "i", (0,)),
    (TEXT, "GetStringAtOffset", "iu", (0, 1)),
    (TEXT, "GetText", "ii", (0, -1)),
    (TEXT, "GetTextAfterOffset", "iu", (0, 1)),
    (TEXT, "GetTextAtOffset", "iu", (0, 1)),
    (TEXT, "GetTextBeforeOffset", "iu", (0, 1)),
    (TEXT, "RemoveSelection", "i", (0,)),
    (TEXT, "ScrollSubstringTo", "iiu", (0, 1, 0)),
    (TEXT, "SetCaretOffset", "i", (0,)),
    (TEXT, "SetSelection", "iii", (0, 0, 1)),
    (EDITABLE, "CopyText", "ii", (0, 1)),
    (EDITABLE, "CutText", "ii", (0, 1)),
    (EDITABLE, "DeleteText", "ii", (0, 1)),
    (EDITABLE, "InsertText", "isi", (0, "a", 1)),
    (EDITABLE, "PasteText", "i", (0,)),
    (EDITABLE, "SetTextContents", "s", ("a",)),
]


def ill_formed_calls(p, watch):
    lone_variant = GLib.Variant("(v)", (GLib.Variant("s", "x"),))
    for path in one_of_each_role(p, watch.names):
        for interface, method, signature, args in METHODS:
            shapes = [lone_variant, GLib.Variant("()", ())]
            if len(signature) > 1:
                shapes.append(GLib.Variant(f"({signature[0]})", args[:1]))
            for raw in shapes:
                p.call(path, interface, method, raw=raw)
                watch.check_boxes()
    watch.check_names()


def deletes_and_cuts_on_every_object(p, watch):
    for path in watch.names:
        for method in ("DeleteText", "CutText"):
            for start, end in ((0, INT_MIN), (0, 2)):
                before = watch.texts.get(path, "")
                p.call(path, EDITABLE, method, "ii", start, end)
                # Selecting the first two characters and cutting them is a
                # player's edit; a range that ends before it starts is none.
                watch.check_boxes(path, {before[2:]} if end == 2 else ())
    watch.check_names()


# What the player types into the box that has the focus: what the game
# writes in its boxes, and texts that start with a space, a sign, a colon
# or kana.
TYPED = ["1", "-1:-1:-1", " 0: 1:23", "ぁ", " x", "-", ":"]
CHAR = 0
BOUNDARIES = {1: "word start", 2: "word end", 3: "sentence start", 4: "sentence end",
              5: "line start", 6: "line end"}


def text_at_offsets_of_typed_texts(p, watch):
    typed_into = next((box for box in watch.boxes if p.has_state(box, Atspi.StateType.FOCUSED)), None)
    if typed_into is None:
        raise RowFailed("no text box has the focus to type into")
    not_typed = []
    for typed in TYPED:
        subprocess.run(["xdotool", "key", "ctrl+a", "BackSpace"], check=True)
        subprocess.run(["xdotool", "type", "--delay", "40", "--", typed], check=True)
        deadline = time.monotonic() + 3
        while p.box_text(typed_into)[0] != typed and time.monotonic() < deadline:
            time.sleep(0.05)
        watch.texts[typed_into], _ = p.box_text(typed_into)
        if watch.texts[typed_into] != typed:
            not_typed.append(f"{typed!r} (reads {watch.texts[typed_into]!r})")
        for box in watch.boxes:
            length = len(watch.texts[box])
            for offset in sorted({0, length, -1, -2, length + 1}):
                for boundary in BOUNDARIES:
                    p.call(box, TEXT, "GetTextAtOffset", "iu", offset, boundary)
                    watch.check_boxes()
    watch.check_names()
    return f"; could not type {', '.join(not_typed)}" if not_typed else ""


def the_end_of_each_box(p, watch):
    """What a reader asks with the caret at the end of a box's text (the
    character to delete, the character to say) is answered as a plain Qt
    window answers it: no character there, the last one before it."""
    wrong = []
    for box in watch.boxes:
        text = watch.texts[box]
        n = len(text)
        last = (text[-1:], n - 1, n) if text else ("", -1, -1)
        for (method, signature, args), expected in (
                (("GetText", "ii", (n, n + 1)), ("",)),
                (("GetTextAtOffset", "iu", (n, CHAR)), ("", -1, -1)),
                (("GetTextBeforeOffset", "iu", (n, CHAR)), last),
                (("GetCharacterAtOffset", "i", (n,)), (0,))):
            got = p.call(box, TEXT, method, signature, *args)
            if got != expected:
                wrong.append(f"{method}{args} on '{watch.names[box]}' holding {text!r} gives "
                             f"{'an error' if got is None else got}, not {expected}")
        watch.check_boxes()
    if wrong:
        raise RowFailed("; ".join(wrong))


def range_extents_over_every_offset(p, watch):
    for box in watch.boxes:
        p.call(box, TEXT, "GetRangeExtents", "iiu", 0, INT_MAX, SCREEN)
        watch.check_boxes()


def inserts_longer_than_their_text(p, watch):
    for box in watch.boxes:
        for length in (3000, INT_MAX):
            before = watch.texts[box]
            p.call(box, EDITABLE, "InsertText", "isi", 0, "a", length)
            # A player typing the one character sent is all it may do.
            watch.check_boxes(box, {"a" + before})
            watch.check_memory()
    watch.check_names()


def text_contents_with_control_characters(p, watch):
    for box in watch.boxes:
        p.call(box, EDITABLE, "SetTextContents", "s", "a\nb\x01\x7f")
        # Pasting it, a player gets the text without the control characters.
        watch.check_boxes(box, {"ab", "a b"})
    watch.check_names()


def bounded_ranges_over_a_box(p, watch):
    for box in watch.boxes:
        x, y, w, h = p.ask(box, "org.a11y.atspi.Component", "GetExtents", "u", SCREEN)[0]
        p.call(box, TEXT, "GetBoundedRanges", "iiiiuii", x, y, w, h, SCREEN, 0, 0)
        watch.check_boxes()


def set_application_id(p, watch):
    app_id = p.prop(ROOT, "org.a11y.atspi.Application", "Id")
    p.call(ROOT, PROPERTIES, "Set", "ssv", "org.a11y.atspi.Application", "Id", GLib.Variant("i", app_id))
    watch.check_names()


LARGE_MESSAGES_MB = (32, 64, 100)  # the bus carries messages up to 128 MiB
LARGE_WITHIN_MS = 30000            # only ever reached when the program never answers


def large_messages(p, watch):
    """A call too large for any of the program's methods is refused, and
    the program answers the next, however large the call was."""
    for mb in LARGE_MESSAGES_MB:
        what = f"Accessible.GetRoleName with a string of {mb} MB"
        try:
            p.bus.call_sync(p.name, ROOT, ACCESSIBLE, "GetRoleName", GLib.Variant("(s)", ("a" * (mb << 20),)),
                            None, 0, LARGE_WITHIN_MS)
            raise RowFailed(f"{what} was answered, not refused")
        except GLib.Error as error:
            if Gio.DBusError.get_remote_error(error) != "org.freedesktop.DBus.Error.InvalidArgs":
                raise RowFailed(f"{what}: {error.message} ({'alive' if p.alive() else 'dead'})")
        p.calls += 1
        p.errors += 1
        try:
            p.ask(ROOT, ACCESSIBLE, "GetRole")
        except GLib.Error as error:
            raise RowFailed(f"after {what} the program answers no more ({error.message})")
    watch.check_names()


def hit_tests_find_the_object(p, watch):
    tree = p.walk()
    window = p.children(ROOT)[0]
    shown = {path: p.role(path) for path in tree if path != ROOT and p.showing(path)}
    extents = {path: p.ask(path, "org.a11y.atspi.Component", "GetExtents", "u", SCREEN)[0] for path in shown}

    def uncovered(path):
        """Its centre lies in no other object but those it lies in."""
        x, y = p.centre(path)
        return not any(ex <= x < ex + ew and ey <= y < ey + eh and other != path and not p.children(other)
                       for other, (ex, ey, ew, eh) in extents.items())

    def of_role(role):
        return [path for path, its_role in shown.items() if its_role == int(role)]
    cells = of_role(Atspi.Role.MENU_ITEM)
    captions = [path for path in of_role(Atspi.Role.LABEL) if watch.names[path] and uncovered(path)]
    targets = cells[:1] + cells[len(cells) // 2:len(cells) // 2 + 1] + cells[-1:] \
        + of_role(Atspi.Role.TEXT)[:1] + of_role(Atspi.Role.PUSH_BUTTON)[:1] + captions[:1]
    wrong = []
    for target in targets:
        x, y = p.centre(target)
        found = p.call(window, "org.a11y.atspi.Component", "GetAccessibleAtPoint", "iiu", x, y, SCREEN)
        if found is None or found[0][1] != target:
            wrong.append(f"at ({x}, {y}) the window finds "
                         f"{p.describe(found[0][1]) if found else 'an error'}, not {p.describe(target)}")
    if wrong:
        raise RowFailed("; ".join(wrong))
    return "; found " + ", ".join(f"'{watch.names[target]}'" for target in targets)


def parents_agree_with_their_lists(p, watch):
    wrong = []
    for parent in watch.names:
        for index, child in enumerate(p.children(parent)):
            said_parent = p.call(child, PROPERTIES, "Get", "ss", ACCESSIBLE, "Parent")[0][1]
            said_index = p.call(child, ACCESSIBLE, "GetIndexInParent")[0]
            if (said_parent, said_index) != (parent, index):
                wrong.append(f"{p.describe(child)}, child {index} of {p.describe(parent)}, "
                             f"gives {said_parent} and index {said_index}")
    if wrong:
        raise RowFailed(f"{len(wrong)} objects disagree: " + "; ".join(wrong[:3]))


def every_object_by_path_in_the_tree(p, watch):
    # A reader's hit tests bring objects about, as the cells' overlays do.
    window = p.children(ROOT)[0]
    for path in list(watch.names):
        if path != ROOT:
            p.call(window, "org.a11y.atspi.Component", "GetAccessibleAtPoint", "iiu", *p.centre(path), SCREEN)
    tree = p.walk()
    outside = []
    for n in range(IDS_PROBED):
        path = f"/org/a11y/atspi/accessible/{FIRST_ID + n}"
        role = p.call(path, ACCESSIBLE, "GetRole")
        # The application answers by its id too, as the tree's root.
        if role is not None and role[0] != int(Atspi.Role.APPLICATION) and path not in tree:
            outside.append(p.describe(path))
    if outside:
        raise RowFailed(f"{len(outside)} objects answer by path but lie outside the tree: "
                        + "; ".join(outside[:3]))
    return f"; {len(tree)} objects in the tree"


def nothing_showing_in_a_hidden_parent(p, watch):
    tree = p.walk()
    wrong = [f"{p.describe(path)} inside {p.describe(parent)}" for path, parent in tree.items()
             if parent is not None and p.showing(path) and not p.showing(parent)]
    if wrong:
        raise RowFailed("showing inside a parent that is not: " + "; ".join(wrong[:3]))


ROWS = [
    ("Properties.GetAll of the Accessible interface on every object", get_all_on_every_object),
    ("Calls with no argument, too few or a lone variant, on one object of each role", ill_formed_calls),
    ("EditableText.DeleteText and CutText, out of range and of two characters, on every object",
     deletes_and_cuts_on_every_object),
    ("Text.GetTextAtOffset by word, sentence and line at 0, the end, -1, -2 and past the end of each box, "
     "texts typed in the focused box", text_at_offsets_of_typed_texts),
    ("Text.GetText(n, n+1), the character at and before the end n of each box", the_end_of_each_box),
    ("Text.GetRangeExtents from 0 to 2^31-1 on each box", range_extents_over_every_offset),
    ("EditableText.InsertText of 'a' with lengths 3000 and 2^31-1 on each box", inserts_longer_than_their_text),
    ("EditableText.SetTextContents of a newline and control characters on each box",
     text_contents_with_control_characters),
    ("Text.GetBoundedRanges over each box", bounded_ranges_over_a_box),
    ("Properties.Set of the application's Id", set_application_id),
    ("Calls of 32, 64 and 100 MB", large_messages),
    ("A hit test at the centre of cells, a box, a button and a caption finds that object",
     hit_tests_find_the_object),
    ("Each object's parent and index agree with the object that lists it (the captions in their panel)",
     parents_agree_with_their_lists),
    ("Every object that answers by path lies in the tree", every_object_by_path_in_the_tree),
    ("Nothing is showing inside a parent that is not (the news label before any news)",
     nothing_showing_in_a_hidden_parent),
]


REFUSALS_SEEN = 20  # enough that the calls in flight as the program joined were among them
RACE_WITHIN_S = 60   # only ever reached when the program never joins or never answers


def get_all_from_before_the_start(program, ready):
    """The program refuses Properties.GetAll from its first moment on the bus."""
    program = os.path.realpath(program)
    loop = GLib.MainLoop()
    found = []

    def on_change(joiner):
        if joiner.exe != program:
            return
        if not found:
            found.append(joiner)
        if joiner.gone or joiner.answers.get(NOT_SUPPORTED, 0) >= REFUSALS_SEEN \
                or set(joiner.answers) - {NOT_SUPPORTED, UNKNOWN_OBJECT}:
            loop.quit()
    race = JoinRace(8, on_change)
    open(ready, "w").close()
    GLib.timeout_add_seconds(RACE_WITHIN_S, loop.quit)
    loop.run()
    race.stop()
    if not found:
        raise RowFailed(f"{program} never joined the accessibility bus")
    joiner = found[0]
    answers = ", ".join(f"{a} {n}" for a, n in sorted(joiner.answers.items()))
    alive = process_alive(joiner.pid)
    if joiner.gone or not alive:
        raise RowFailed(f"the program left the bus as its calls came in ({'alive' if alive else 'dead'}); "
                        f"answers: {answers}")
    if set(joiner.answers) - {NOT_SUPPORTED, UNKNOWN_OBJECT}:
        raise RowFailed(f"Properties.GetAll reached the program's bridge unrefused; answers: {answers}")
    if joiner.answers.get(NOT_SUPPORTED, 0) < REFUSALS_SEEN:
        raise RowFailed(f"the program refused too few calls within {RACE_WITHIN_S} s; answers: {answers}")
    try:
        race.bus.call_sync(joiner.name, ROOT, ACCESSIBLE, "GetRole", None, None, 0, REPLY_WITHIN_MS)
    except GLib.Error as error:
        raise RowFailed(f"after the calls the program answers no more ({error.message}); answers: {answers}")
    return f"answers: {answers}"


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--rows", action="store_true")
    parser.add_argument("--row", type=int)
    parser.add_argument("--pid", type=int)
    parser.add_argument("--app", default="torvenka")
    parser.add_argument("--from-before-start")
    parser.add_argument("--ready")
    options = parser.parse_args()
    if options.from_before_start:
        name = "Properties.GetAll on the application from before it starts"
        try:
            print(f"ok   {name}: {get_all_from_before_the_start(options.from_before_start, options.ready)}")
            return 0
        except RowFailed as failure:
            print(f"FAIL {name}: {failure}")
            return 1
    if options.rows:
        print("\n".join(name for name, _ in ROWS))
        return 0
    name, run = ROWS[options.row]
    program = None
    try:
        program = Program(options.app, options.pid)
        program.last_call = "the start"
        watch = Watch(program)
        got = run(program, watch) or ""
        watch.check_memory()
        print(f"ok   {name}: {program.summary()}{got}")
        return 0
    except RowFailed as failure:
        done = f" ({program.summary()} before)" if program and program.calls and program.alive() else ""
        print(f"FAIL {name}: {failure}{done}")
        return 1


if __name__ == "__main__":
    sys.exit(main())
