#!/bin/bash
# shellcheck disable=SC2046,SC2086 # rectangles split into x y w h on purpose
# On a screen of size $2 under openbox, which keeps the position a window
# asks for, the game's window, frame included, lies wholly on the screen:
# at its first position where it fits there, else moved just enough.
# $3 is where the frame's top left corner must be, as X,Y; "bottom" for Y
# means the frame ends on the screen's last row.
set -euo pipefail
XS_SCREEN=${2:?usage: $0 /path/to/torvenka WIDTHxHEIGHT X,Y}
source "$(dirname "$0")/support/xsession.sh"

readonly CREDITS='0 632 657 33' # the last line of the window, from the layout table

xs_start_x
xs_start_window_manager
xs_start_game "$1"

screen_w=${XS_SCREEN%x*} screen_h=${XS_SCREEN#*x}
want_x=${3%,*} want_y=${3#*,}
# The frame settles once the window manager has framed and moved it.
_frame_is_at() {
    local x y w h
    read -r x y w h < <(xs_frame_geometry)
    [[ $want_y == bottom ]] && want_y=$((screen_h - h))
    echo "frame ${w}x$h at $x,$y on a $XS_SCREEN screen, wanted at $want_x,$want_y"
    ((x == want_x && y == want_y && x >= 0 && y >= 0 && x + w <= screen_w && y + h <= screen_h))
}
xs_expect "the frame is at $3, wholly on the screen" _frame_is_at

xs_locate_window # the inner area has moved with the frame
xs_expect "the credits at the bottom are on the screen" xs_has_detail $CREDITS
size=$(xs_window_size)
[[ $size == "$XS_WINDOW_SIZE" ]] || xs_fail "the window's inner size is $size, wanted $XS_WINDOW_SIZE"

xs_save_window "$XS_NAME-$XS_SCREEN-final.png"
