#!/bin/bash
# The game as a screen reader finds it on the real accessibility bus: run
# under dbus-run-session, with at-spi's bus and registry, the way a desktop
# with a screen reader runs it. Every cell, palette box, the swatch and the
# three boxes have names, and a screen reader hears the renames a pick, a
# keyboard placement and the answer view bring.
set -euo pipefail
source "$(dirname "$0")/support/xsession.sh"
source "$(dirname "$0")/support/westonsession.sh"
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

# Under GNOME Qt starts GTK for its GTK platform theme; the game must stay
# one application on the bus, through X and natively on Wayland, as a
# reader that takes the first torvenka it finds needs.
compgen -G "/usr/lib/*/qt6/plugins/platformthemes/libqgtk3.so" >/dev/null ||
    xs_fail "Qt's GTK platform theme is not installed (tools/install-dependencies installs it)"
command -v weston >/dev/null || xs_fail "weston is not installed (tools/install-dependencies installs it)"
once_on_the_bus() {
    grep -qs libqgtk3 "/proc/$XS_GAME_PID/maps" || xs_fail "Qt did not load its GTK platform theme $1"
    /usr/bin/python3 "$(dirname "$0")/support/game_on_the_bus.py" "$XS_GAME_PID" ||
        xs_fail "$1 the game is not one application on the accessibility bus"
    xs_note "ok: $1 the game is one application on the accessibility bus"
}
xs_stop_game
XDG_CURRENT_DESKTOP=GNOME xs_start_game "$1"
once_on_the_bus "under GNOME through X"
xs_stop_game
ws_start_weston 1000 900
QT_QPA_PLATFORMTHEME=gtk3 ws_start_game "$1"
once_on_the_bus "with GTK's theme natively on Wayland"
