#!/bin/bash
# shellcheck disable=SC2046,SC2086 # rectangles split into x y w h on purpose
# Sets up puzzle 1, places a right symbol and a wrong one, and watches the
# board, the mistakes box and the clock answer.
set -euo pipefail
source "$(dirname "$0")/xsession.sh"

# Puzzle 1, row 0: givens 060002400, solution 968512473.
readonly NINE=8 # palette box of symbol 9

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

xs_click_box $(xs_palette $NINE)
xs_expect "the swatch shows symbol 9" xs_same_as $(xs_palette 9) $(xs_palette $NINE)

xs_click_box $(xs_cell 0) # solution 9: right
xs_expect "cell 0 shows a character" xs_is_ink_on_white $(xs_cell 0)
xs_expect "cell 0 shows symbol 9" xs_same_as $(xs_cell 0) $(xs_palette $NINE)
[[ $(xs_region_sum $XS_MISTAKES_BOX) == "$no_mistakes" ]] ||
    xs_fail "a right symbol changed the mistakes box"

xs_click_box $(xs_cell 2) # solution 8: wrong
xs_expect "the mistakes box changes" xs_differs_from $XS_MISTAKES_BOX "$no_mistakes"
xs_expect "the mistakes box shows a count" xs_has_ink $XS_MISTAKES_BOX
xs_expect "cell 2 stays grey" xs_is_colour $(xs_cell 2) 192 192 192

xs_save_window "$XS_NAME-final.png"
