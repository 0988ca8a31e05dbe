"""A client of the accessibility bus that asks every program joining it for
all its properties (Properties.GetAll of the Accessible interface on the
application), from the moment the program's connection joins, with a number
of calls always in flight: what a careless inspector does. For each
connection it counts how the calls were answered, by error name, "reply"
for an answer, "NoReply" where the program left without answering.
"""
import os

import gi

gi.require_version("Gio", "2.0")
from gi.repository import Gio, GLib  # noqa: E402

ROOT = "/org/a11y/atspi/accessible/root"
ACCESSIBLE = "org.a11y.atspi.Accessible"
PROPERTIES = "org.freedesktop.DBus.Properties"
DBUS = "org.freedesktop.DBus"
UNKNOWN_OBJECT = "org.freedesktop.DBus.Error.UnknownObject"
NOT_SUPPORTED = "org.freedesktop.DBus.Error.NotSupported"


def accessibility_bus():
    session = Gio.bus_get_sync(Gio.BusType.SESSION)
    address = session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress",
                                None, GLib.VariantType("(s)"), 0, 5000).unpack()[0]
    return Gio.DBusConnection.new_for_address_sync(
        address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT
        | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION)


class Joiner:
    """One connection on the bus, and how it answered."""

    def __init__(self, name):
        self.name, self.pid, self.exe = name, None, None
        self.answers = {}
        self.gone = False

    def count(self, answer):
        self.answers[answer] = self.answers.get(answer, 0) + 1

    def answered(self):
        """Calls that reached an object: all but those before it was there."""
        return sum(n for answer, n in self.answers.items() if answer not in (UNKNOWN_OBJECT, "NoReply"))


class JoinRace:
    """Races every connection that joins the bus (and those already on it)
    with `in_flight` calls at a time. `on_change(joiner)` is told after each
    answer and when a connection leaves; `stop()` ends the race."""

    def __init__(self, in_flight, on_change):
        self.bus = accessibility_bus()
        self.in_flight, self.on_change = in_flight, on_change
        self.joiners = {}
        self.running = True
        self.bus.signal_subscribe(DBUS, DBUS, "NameOwnerChanged", "/org/freedesktop/DBus", None,
                                  Gio.DBusSignalFlags.NONE, self._owner_changed)
        # The match rule is in place once a later call is answered.
        names = self.bus.call_sync(DBUS, "/org/freedesktop/DBus", DBUS, "ListNames", None, None, 0,
                                   5000).unpack()[0]
        for name in names:
            if name.startswith(":") and name != self.bus.get_unique_name():
                self._join(name)

    def stop(self):
        self.running = False

    def _owner_changed(self, _bus, _sender, _path, _interface, _signal, parameters):
        name, old, new = parameters.unpack()
        if not name.startswith(":") or name == self.bus.get_unique_name():
            return
        if new and not old:
            self._join(name)
        elif old and not new and name in self.joiners:
            self.joiners[name].gone = True
            self.on_change(self.joiners[name])

    def _join(self, name):
        joiner = self.joiners.setdefault(name, Joiner(name))
        for _ in range(self.in_flight):
            self._ask(joiner)
        self.bus.call(DBUS, "/org/freedesktop/DBus", DBUS, "GetConnectionUnixProcessID",
                      GLib.Variant("(s)", (name,)), None, 0, -1, None, self._pid_known, joiner)

    def _pid_known(self, bus, result, joiner):
        try:
            joiner.pid = bus.call_finish(result).unpack()[0]
            joiner.exe = os.path.realpath(f"/proc/{joiner.pid}/exe")
        except (GLib.Error, OSError):
            pass
        self.on_change(joiner)

    def _ask(self, joiner):
        self.bus.call(joiner.name, ROOT, PROPERTIES, "GetAll", GLib.Variant("(s)", (ACCESSIBLE,)), None, 0, -1,
                      None, self._answered, joiner)

    def _answered(self, bus, result, joiner):
        try:
            bus.call_finish(result)
            joiner.count("reply")
        except GLib.Error as error:
            remote = Gio.DBusError.get_remote_error(error) or error.message
            # The bus says so when the program left with the call unanswered.
            joiner.count("NoReply" if remote.endswith(".NoReply") else remote)
        if self.running and not joiner.gone:
            self._ask(joiner)
        self.on_change(joiner)
