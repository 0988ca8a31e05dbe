#!/bin/bash
# shellcheck disable=SC2046,SC2086 # rectangles split into x y w h on purpose
# The game on weston with no X display: it starts, a puzzle is set up and a
# symbol placed, and the buttons of its title bar (maximize, restore,
# minimize) neither end it nor lose the game in progress; close ends it
# cleanly.
set -euo pipefail
source "$(dirname "$0")/support/xsession.sh"
source "$(dirname "$0")/support/westonsession.sh"

readonly NINE=8 # palette box of symbol 9; puzzle 1's cell 0 is a 9
# Qt draws the title bar itself on weston: 30 pixels high over the inner
# area, with a 3-pixel border, its buttons 18 pixels wide, 5 apart and 8
# from the right end. Their centres, 15 pixels above the inner area:
title_button() { # $1: 1 for close, 2 for maximize, 3 for minimize
    echo $((XS_WIN_W + 3 - 8 - 18 * $1 - 5 * ($1 - 1) + 9)) -15
}

xs_start_x
ws_start_weston 1000 900
ws_start_game "${1:?usage: $0 /path/to/torvenka}"
xdotool search --name "$XS_TITLE" >/dev/null 2>&1 && xs_fail "the game opened an X11 window"

xs_click $XS_SET_UP_BUTTON
xs_expect "empty cell 2 is grey" xs_is_colour $(xs_cell 2) 192 192 192
xs_click_box $(xs_palette $NINE)
xs_expect "the swatch shows symbol 9" xs_same_as $(xs_palette 9) $(xs_palette $NINE)
xs_click_box $(xs_cell 0)
xs_expect "cell 0 shows symbol 9" xs_same_as $(xs_cell 0) $(xs_palette $NINE)
normal_x=$XS_WIN_X normal_y=$XS_WIN_Y

xs_click $(title_button 2)
_maximized() {
    ws_game_runs || return 2
    ws_find_window || return 1
    echo "inner area at $XS_WIN_X,$XS_WIN_Y"
    ((XS_WIN_X == WS_OUT_X + 3 && XS_WIN_X != normal_x || XS_WIN_Y != normal_y))
}
xs_wait_until "the window is maximized" _maximized
XS_WIN_W=$((WS_OUT_W - 6)) # the title bar now spans the output
xs_expect "cell 0 still shows symbol 9" xs_same_as $(xs_cell 0) $(xs_palette $NINE)
xs_save_window "$XS_NAME-maximized.png"

xs_click $(title_button 2)
_restored() {
    ws_game_runs || return 2
    ws_find_window || return 1
    ((XS_WIN_X == normal_x && XS_WIN_Y == normal_y))
}
xs_wait_until "the window is back at its size and place" _restored
xs_expect "cell 0 still shows symbol 9" xs_same_as $(xs_cell 0) $(xs_palette $NINE)

xs_click $(title_button 3)
_minimized() {
    ws_game_runs || return 2
    ! ws_find_window
}
xs_wait_until "the window is minimized" _minimized
# weston's window switcher brings it back.
xdotool keydown super key Tab keyup super
# At its own place: the olive may show for a moment while weston still
# animates the window elsewhere, where a click would miss its buttons.
xs_wait_until "the window comes back to its place" _restored
xs_expect "cell 0 still shows symbol 9" xs_same_as $(xs_cell 0) $(xs_palette $NINE)
xs_save_window "$XS_NAME-final.png"

# Closing is the one way out, and a clean one: the title bar is back at the
# window's own width, or the click would miss the close button.
xs_click $(title_button 1)
_game_ended() { ! kill -0 "$XS_GAME_PID" 2>/dev/null; }
xs_wait_until "the close button ends the game" _game_ended
status=0
wait "$XS_GAME_PID" || status=$?
XS_GAME_PID=''
((status == 0)) || xs_fail "the game exited with status $status: $(cat "$XS_WORK/game.log")"
xs_note "ok: closed, exit status 0"
