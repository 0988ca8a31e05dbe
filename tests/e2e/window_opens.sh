#!/bin/bash
# shellcheck disable=SC2046,SC2086 # rectangles split into x y w h on purpose
# The game's window comes up with its title and inner size, the palette shows
# the nine brush characters and the swatch its pale blue; when another client
# destroys the window, the game ends within 2 seconds.
set -euo pipefail
source "$(dirname "$0")/support/xsession.sh"

xs_start_game "${1:?usage: $0 /path/to/torvenka}"

title=$(xdotool getwindowname "$XS_WIN")
[[ $title == "$XS_TITLE" ]] || xs_fail "window title is \"$title\", wanted \"$XS_TITLE\""
size=$(xs_window_size)
[[ $size == "$XS_WINDOW_SIZE" ]] || xs_fail "window inner size is $size, wanted $XS_WINDOW_SIZE"
xs_note "ok: title \"$title\", inner size $size"

xs_expect "the swatch is pale blue" xs_is_colour $(xs_palette 9) 192 192 255
for k in {0..8}; do
    xs_expect "palette box $k shows a character" xs_is_ink_on_white $(xs_palette "$k")
done

xs_save_window "$XS_NAME-final.png"

# Another client destroys the window, as some session tools do: the game
# ends, as when a window manager closes it, and does not run on unseen.
xdotool windowclose "$XS_WIN"
xs_expect_game_ends 2 "another client destroyed its window"
