#!/bin/bash
# The game as a screen reader finds it on the real accessibility bus: run
# under dbus-run-session, with at-spi's bus and registry, the way a desktop
# with a screen reader runs it. Every cell, palette box, the swatch and the
# three boxes have names, and a screen reader hears the renames a pick, a
# keyboard placement and the answer view bring.
set -euo pipefail
source "$(dirname "$0")/support/xsession.sh"
[[ -n ${DBUS_SESSION_BUS_ADDRESS:-} ]] || xs_fail "run me under dbus-run-session"

/usr/libexec/at-spi-bus-launcher --launch-immediately >"$XS_WORK/at-spi.log" 2>&1 &
bus_pid=$!
trap 'kill $bus_pid 2>/dev/null || true; wait $bus_pid 2>/dev/null || true; xs_cleanup' EXIT
# What a screen reader asks of every program when it starts.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
xs_start_game "${1:?usage: $0 /path/to/torvenka}"
xdotool windowfocus --sync "$XS_WIN"

/usr/bin/python3 "$(dirname "$0")/support/read_the_window.py" ||
    xs_fail "the screen reader's view of the window is wrong"
xs_shot
xs_save_window "$XS_NAME-final.png"
