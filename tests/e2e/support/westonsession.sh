# shellcheck shell=bash
# shellcheck disable=SC2034 # sets XS_ variables that the xs_ helpers read
# Shared by the end-to-end tests on Wayland: weston, the reference Wayland
# compositor, shows its desktop in a window of the private X server and
# takes the X server's pointer as its own, so xdotool clicks reach the game
# through weston; the game itself is started with no X display at all.
# Source after xsession.sh; call xs_start_x, ws_start_weston, ws_start_game.

WS_SOCKET=torvenka-e2e
WS_RUNTIME="$XS_WORK/wayland"
WS_OUT_X=0 WS_OUT_Y=0 WS_OUT_W=0 WS_OUT_H=0 # weston's output on the X screen
# The olive of the two banner labels (Torvenka at the top, the corner
# banner lower down), which nothing in the game changes, spans a rectangle
# from here in the window's inner area: finding it on the screen places the
# window.
readonly WS_OLIVE_AT='80 8'

_ws_output_ready() {
    kill -0 "$WS_PID" 2>/dev/null || { cat "$WS_RUNTIME/weston.log"; return 2; }
    [[ -S $WS_RUNTIME/$WS_SOCKET ]] && grep -q 'launching .*weston-desktop-shell' "$WS_RUNTIME/weston.log" &&
        xwininfo -root -children | awk '/"Weston Compositor/ { print $1; found = 1 } END { exit !found }' \
            >"$WS_RUNTIME/output-window"
}

# Starts weston's desktop shell with a WIDTH x HEIGHT output ($1, $2), scale
# $3 (default 1), on the X server.
ws_start_weston() {
    mkdir -m 700 "$WS_RUNTIME"
    # --idle-time=0: no screen lock however long a test takes.
    XDG_RUNTIME_DIR="$WS_RUNTIME" weston --backend=x11-backend.so --use-pixman --no-config \
        --width="$1" --height="$2" --scale="${3:-1}" --idle-time=0 --socket=$WS_SOCKET \
        --log="$WS_RUNTIME/weston.log" >/dev/null 2>&1 &
    WS_PID=$!
    xs_track "$WS_PID"
    xs_wait_until "weston starts" _ws_output_ready
    read -r WS_OUT_X WS_OUT_Y WS_OUT_W WS_OUT_H < <(xwininfo -id "$(head -1 "$WS_RUNTIME/output-window")" |
        awk -F': +' '/Absolute upper-left X/ { x = $2 } /Absolute upper-left Y/ { y = $2 }
            /^ *Width:/ { w = $2 } /^ *Height:/ { h = $2 } END { print x, y, w, h }')
    XS_WIN=$(head -1 "$WS_RUNTIME/output-window")
    # weston draws the pointer into its output: it rests in the far corner.
    XS_POINTER_REST="$((WS_OUT_X + WS_OUT_W - 1)) $((WS_OUT_Y + WS_OUT_H - 1))"
    # weston follows the X pointer only once it has entered the output's
    # window; Xvfb starts it in the screen's middle, inside that window,
    # where weston ignores it and keeps its own at the top left, on the
    # panel's terminal launcher. So it goes out (the screen's far corner,
    # beyond the smaller output) and comes back in.
    xdotool mousemove $((${XS_SCREEN%x*} - 1)) $((${XS_SCREEN#*x} - 1)) \
        mousemove "${XS_POINTER_REST% *}" "${XS_POINTER_REST#* }"
    xs_note "weston on $WS_SOCKET, output ${WS_OUT_W}x$WS_OUT_H at $WS_OUT_X,$WS_OUT_Y"
}

# The olive's top left corner on the X screen, as "x y", or nothing.
_ws_olive() {
    import -window root -crop "${WS_OUT_W}x$WS_OUT_H+$WS_OUT_X+$WS_OUT_Y" +repage miff:- |
        convert miff:- -fill black +opaque 'rgb(192,192,0)' -format '%@' info: |
        awk -F'[x+]' -v ox="$WS_OUT_X" -v oy="$WS_OUT_Y" '$1 > 1 { print ox + $3, oy + $4 }'
}

# Finds the game's window on weston's output by its olive and points
# the xs_ helpers at its inner area; fails (for xs_wait_until) while it is
# not there.
ws_find_window() {
    kill -0 "$XS_GAME_PID" 2>/dev/null || { echo "the game exited"; return 2; }
    local at x y
    at=$(_ws_olive)
    [[ -n $at ]] || { echo "no window with the game's olive on weston's output"; return 1; }
    read -r x y <<<"$at"
    read -r XS_WIN_X XS_WIN_Y <<<"$((x - ${WS_OLIVE_AT% *})) $((y - ${WS_OLIVE_AT#* }))"
    XS_WIN_W=${XS_WINDOW_SIZE%x*} XS_WIN_H=${XS_WINDOW_SIZE#*x}
    echo "inner area at $XS_WIN_X,$XS_WIN_Y"
}

# Starts the game on weston with only WAYLAND_DISPLAY set, as on a desktop
# without X11, in the players' locale (XS_LANG), and waits for its window.
ws_start_game() {
    local exe
    exe=$(realpath "${1:?usage: ws_start_game /path/to/torvenka}")
    env -u DISPLAY -u QT_QPA_PLATFORM -u QT_SCALE_FACTOR -u QT_SCREEN_SCALE_FACTORS \
        -u QT_ENABLE_HIGHDPI_SCALING -u QT_STYLE_OVERRIDE -u XDG_SESSION_TYPE -u XDG_CURRENT_DESKTOP \
        -u LANGUAGE LANG="$XS_LANG" LC_ALL="$XS_LANG" \
        XDG_RUNTIME_DIR="$WS_RUNTIME" WAYLAND_DISPLAY=$WS_SOCKET \
        "$exe" >"$XS_WORK/game.log" 2>&1 &
    XS_GAME_PID=$!
    xs_wait_until "the game's window appears on weston" ws_find_window
    xs_note "window's inner area at $XS_WIN_X,$XS_WIN_Y"
}

# The game is still running.
ws_game_runs() {
    kill -0 "$XS_GAME_PID" 2>/dev/null || { echo "the game exited: $(cat "$XS_WORK/game.log")"; return 2; }
}
