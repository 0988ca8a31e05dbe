#!/bin/bash
# shellcheck disable=SC2046,SC2086 # rectangles split into x y w h on purpose
# Solves puzzle 2 with the keyboard alone (xdotool key, no click at all) and
# looks at the solved board, the success message and the stopped clock.
set -euo pipefail
source "$(dirname "$0")/support/xsession.sh"
# Puzzle 2 as the player knows it: the starting cells and the solution.
source "$(dirname "$0")/support/puzzles"
source "$(dirname "$0")/support/puzzlekeys.sh"

xs_start_game "${1:?usage: $0 /path/to/torvenka}"
xdotool windowfocus --sync "$XS_WIN"

# The number box has the focus: replace its 1 with 2 and set up. Shift+Tab
# then reaches the board, with the cursor on the top left cell.
keys=(BackSpace 2 Return shift+Tab)
pk_fill_keys 2 keys
keys+=(Tab) # on to the number box, so the cursor's ring goes
xs_note "pressing ${#keys[@]} keys"
xdotool key --delay 15 "${keys[@]}"

xs_expect "the success message appears" xs_has_ink $XS_MESSAGE_LABEL
xs_shot
for cell in {0..80}; do
    symbol=${puzzle2_solution:cell:1}
    xs_same_as $(xs_cell $cell) $(xs_palette $((symbol - 1))) >/dev/null ||
        xs_fail "cell $cell does not show symbol $symbol"
done
xs_note "ok: every cell shows its solution symbol"
xs_expect "the time box is cleared as the clock stops" xs_is_colour $XS_TIME_BOX 255 255 255
stopped=$(xs_region_sum $XS_MESSAGE_LABEL)
sleep 1.5
xs_shot
[[ $(xs_region_sum $XS_MESSAGE_LABEL) == "$stopped" ]] || xs_fail "the message changed after the game was won"
xs_is_colour $XS_TIME_BOX 255 255 255 >/dev/null || xs_fail "the clock went on after the game was won"

xs_save_window "$XS_NAME-final.png"
