#!/bin/bash
# shellcheck disable=SC2046,SC2086 # rectangles split into x y w h on purpose
# Sets up puzzle 1, places a right symbol and a wrong one, and watches the
# board, the mistakes box and the clock answer.
set -euo pipefail
source "$(dirname "$0")/support/xsession.sh"
source "$(dirname "$0")/support/puzzles"

# Puzzle 1's cells 0 and 2 start empty, and the symbol cell 0 wants is
# wrong in cell 2.
readonly SYMBOL=${puzzle1_solution:0:1}
readonly BOX=$((SYMBOL - 1)) # its palette box
[[ ${puzzle1_givens:0:1} == 0 && ${puzzle1_givens:2:1} == 0 && ${puzzle1_solution:2:1} != "$SYMBOL" ]] ||
    xs_fail "puzzle 1 no longer has empty cells 0 and 2 wanting different symbols"

xs_start_game "${1:?usage: $0 /path/to/torvenka}"

xs_click $XS_SET_UP_BUTTON # the number box already holds 1
xs_expect "empty cell 0 is grey" xs_is_colour $(xs_cell 0) 192 192 192
xs_expect "empty cell 2 is grey" xs_is_colour $(xs_cell 2) 192 192 192
xs_expect "the mistakes box shows a count" xs_has_ink $XS_MISTAKES_BOX
no_mistakes=$(xs_region_sum $XS_MISTAKES_BOX)
xs_expect "the time box shows a time" xs_has_ink $XS_TIME_BOX
start_time=$(xs_region_sum $XS_TIME_BOX)
xs_expect "the clock runs" xs_differs_from $XS_TIME_BOX "$start_time"
xs_expect "the time box still shows a time" xs_has_ink $XS_TIME_BOX

xs_click_box $(xs_palette $BOX)
xs_expect "the swatch shows symbol $SYMBOL" xs_same_as $(xs_palette 9) $(xs_palette $BOX)

xs_click_box $(xs_cell 0) # right
xs_expect "cell 0 shows a character" xs_is_ink_on_white $(xs_cell 0)
xs_expect "cell 0 shows symbol $SYMBOL" xs_same_as $(xs_cell 0) $(xs_palette $BOX)
[[ $(xs_region_sum $XS_MISTAKES_BOX) == "$no_mistakes" ]] ||
    xs_fail "a right symbol changed the mistakes box"

xs_click_box $(xs_cell 2) # wrong
xs_expect "the mistakes box changes" xs_differs_from $XS_MISTAKES_BOX "$no_mistakes"
xs_expect "the mistakes box shows a count" xs_has_ink $XS_MISTAKES_BOX
xs_expect "cell 2 stays grey" xs_is_colour $(xs_cell 2) 192 192 192

xs_save_window "$XS_NAME-final.png"
