#!/bin/bash
# shellcheck disable=SC2046,SC2086 # rectangles split into x y w h on purpose
# A mistake in the real game is heard: the game plays the sound theme's bell
# into a real sound server, and a recording of its output catches it.
set -euo pipefail
source "$(dirname "$0")/xsession.sh"
source "$(dirname "$0")/soundserver.sh"

readonly NINE=8 # palette box of symbol 9; puzzle 1's cell 2 is an 8

ss_start_sound_server
xs_start_game "${1:?usage: $0 /path/to/torvenka}"
ss_start_recording

xs_click $XS_SET_UP_BUTTON # the number box already holds 1
xs_expect "empty cell 2 is grey" xs_is_colour $(xs_cell 2) 192 192 192
xs_click_box $(xs_palette $NINE)
xs_expect "the swatch shows symbol 9" xs_same_as $(xs_palette 9) $(xs_palette $NINE)
xs_wait_until "half a second is recorded" ss_has_recorded 0.5 0
ss_heard_after 0 >/dev/null && xs_fail "a sound before any mistake: $(ss_heard_after 0)"
xs_note "ok: silence before the mistake"

before=$(ss_recorded_bytes)
no_mistakes=$(xs_region_sum $XS_MISTAKES_BOX)
xs_click_box $(xs_cell 2) # wrong
xs_expect "the mistakes box changes" xs_differs_from $XS_MISTAKES_BOX "$no_mistakes"
xs_expect "the mistake is heard" ss_heard_after "$before"

xs_save_window "$XS_NAME-final.png"
