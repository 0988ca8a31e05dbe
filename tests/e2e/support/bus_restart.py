#!/usr/bin/python3
"""Finds the game again on the accessibility bus after the bus or its
registry starts again, as a screen reader started afterwards finds it.

    bus_restart.py --registry PID
    bus_restart.py --listed PID

--registry ends the registry alone, lets the bus start it again and waits
for the application of process PID among the registry's applications.
--listed waits for it there on the bus the launcher now runs (started
again before). Either way the game must then answer a reader's call and
refuse Properties.GetAll (its guard in front). Waits on the bus's own
signals; exits 1, saying what it last found, if the game is not listed
within a minute.
"""
import argparse
import os
import signal
import sys

from gi.repository import Gio, GLib

ROOT = "/org/a11y/atspi/accessible/root"
REGISTRY = "org.a11y.atspi.Registry"
ACCESSIBLE = "org.a11y.atspi.Accessible"
DBUS = ("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus")
NOT_SUPPORTED = "org.freedesktop.DBus.Error.NotSupported"
REPLY_WITHIN_MS = 5000
FOUND_WITHIN_S = 60  # only ever reached when the game never comes back


class Failed(Exception):
    pass


def accessibility_bus():
    session = Gio.bus_get_sync(Gio.BusType.SESSION)
    address = session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress",
                                None, GLib.VariantType("(s)"), 0, REPLY_WITHIN_MS).unpack()[0]
    return Gio.DBusConnection.new_for_address_sync(
        address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION)


def call(bus, name, path, interface, method, args=None):
    return bus.call_sync(name, path, interface, method, args, None, 0, REPLY_WITHIN_MS).unpack()


def pid_of(bus, name):
    return call(bus, *DBUS, "GetConnectionUnixProcessID", GLib.Variant("(s)", (name,)))[0]


def listed(bus, pid):
    """The game's name on the bus if the registry lists it, and what it lists."""
    apps = call(bus, REGISTRY, ROOT, ACCESSIBLE, "GetChildren")[0]
    for name, _ in apps:
        try:
            if pid_of(bus, name) == pid:
                return name, apps
        except GLib.Error:  # an application leaving meanwhile
            pass
    return None, apps


def run_until(bus, done, subscribe):
    """Runs until done() holds, checked now and on each signal subscribed
    to: (sender, interface, member, path, arg0) each."""
    loop = GLib.MainLoop()

    def check(*_):
        if done():
            loop.quit()

    subscriptions = [bus.signal_subscribe(sender, interface, member, path, arg0, Gio.DBusSignalFlags.NONE, check)
                     for sender, interface, member, path, arg0 in subscribe]
    if not done():
        GLib.timeout_add_seconds(FOUND_WITHIN_S, loop.quit)
        loop.run()
    for subscription in subscriptions:
        bus.signal_unsubscribe(subscription)
    return done()


REGISTRY_OWNER = (DBUS[0], DBUS[2], "NameOwnerChanged", DBUS[1], REGISTRY)


def wait_until_listed(bus, pid):
    """The game's name once the registry lists it (a call to the registry
    starts it where it is not running)."""
    found = {"name": None, "apps": [], "why": ""}

    def done():
        try:
            found["name"], found["apps"] = listed(bus, pid)
        except GLib.Error as error:
            found["why"] = error.message
        return found["name"] is not None

    children = (REGISTRY, "org.a11y.atspi.Event.Object", "ChildrenChanged", ROOT, None)
    if not run_until(bus, done, [children, REGISTRY_OWNER]):
        raise Failed(f"the registry never listed process {pid}; it lists {found['apps']} {found['why']}")
    return found["name"]


def guarded(bus, name):
    role = call(bus, name, ROOT, ACCESSIBLE, "GetRoleName")[0]
    try:
        call(bus, name, ROOT, "org.freedesktop.DBus.Properties", "GetAll", GLib.Variant("(s)", (ACCESSIBLE,)))
    except GLib.Error as error:
        if Gio.DBusError.get_remote_error(error) != NOT_SUPPORTED:
            raise Failed(f"Properties.GetAll got {error.message}, not {NOT_SUPPORTED}")
        return role
    raise Failed("Properties.GetAll reached the bridge unrefused")


def restart_the_registry(bus, pid):
    wait_until_listed(bus, pid)
    old = pid_of(bus, REGISTRY)
    owned = call(bus, *DBUS, "NameHasOwner", GLib.Variant("(s)", (REGISTRY,)))
    os.kill(old, signal.SIGTERM)
    gone = lambda: not call(bus, *DBUS, "NameHasOwner", GLib.Variant("(s)", (REGISTRY,)))[0]
    if not owned[0] or not run_until(bus, gone, [REGISTRY_OWNER]):
        raise Failed(f"the registry (process {old}) never ended")
    name = wait_until_listed(bus, pid)
    return name, f"registry {old} ended, {pid_of(bus, REGISTRY)} lists the game"


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--registry", type=int)
    parser.add_argument("--listed", type=int)
    options = parser.parse_args()
    try:
        bus = accessibility_bus()
        if options.registry:
            name, what = restart_the_registry(bus, options.registry)
        else:
            name = wait_until_listed(bus, options.listed)
            what = "found on the new bus"
        role = guarded(bus, name)
        print(f"ok   {what}: {name}, {role}, Properties.GetAll refused")
        return 0
    except (Failed, GLib.Error) as failure:
        print(f"FAIL {failure}")
        return 1


if __name__ == "__main__":
    sys.exit(main())
