#!/bin/bash
# On a Wayland desktop that also runs an X server for X11 programs (here
# Xvfb stands in for Xwayland, beside weston), the game opens its window on
# X11 on GNOME, on Wayland on other desktops such as KDE Plasma, and on
# Wayland on GNOME when the X server cannot be reached.
set -euo pipefail
source "$(dirname "$0")/support/xsession.sh"
source "$(dirname "$0")/support/westonsession.sh"

exe=$(realpath "${1:?usage: $0 /path/to/torvenka}")
xs_start_x
ws_start_weston 1000 900

_x11_window() {
    ws_game_runs || return 2
    _xs_find_window
}
_wayland_window() {
    ws_game_runs || return 2
    ws_find_window
}

# Starts the game on desktop $1 with X display $2 and waits for a window of
# kind $3 (x11 or wayland); then ends it.
open_on() {
    xs_note "desktop $1, DISPLAY=$2"
    env -u QT_QPA_PLATFORM -u QT_SCALE_FACTOR XDG_SESSION_TYPE=wayland XDG_CURRENT_DESKTOP="$1" \
        DISPLAY="$2" WAYLAND_DISPLAY="$WS_SOCKET" XDG_RUNTIME_DIR="$WS_RUNTIME" \
        "$exe" >"$XS_WORK/game.log" 2>&1 &
    XS_GAME_PID=$!
    xs_wait_until "the window opens on $3 on $1" "_$3_window"
    # Qt runs on one platform only: a window on Wayland is no X11 window.
    if [[ $3 == wayland ]] && _xs_find_window >/dev/null; then
        xs_fail "a window on X11 as well"
    fi
    xs_note "ok: on $3"
    _xs_stop "$XS_GAME_PID"
    XS_GAME_PID=''
    xs_wait_until "the window is gone" _no_window
}
_no_window() { ! ws_find_window >/dev/null; }

open_on GNOME "$DISPLAY" x11
open_on ubuntu:GNOME "$DISPLAY" x11
open_on KDE "$DISPLAY" wayland
open_on GNOME :99999 wayland
