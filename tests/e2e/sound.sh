#!/bin/bash
# shellcheck disable=SC2046,SC2086 # rectangles split into x y w h on purpose
# A mistake in the real game is heard: the game plays the sound theme's bell
# into a real sound server, and a recording of its output catches it. Then
# the sound server stops answering (SIGSTOP), as a hung one does, once that
# bell has played out, so that the next one is asked of the stopped server:
# the game goes on counting mistakes, and ends within moments of its window
# being closed, not when the sound server's client library gives up half a
# minute later.
set -euo pipefail
source "$(dirname "$0")/support/xsession.sh"
source "$(dirname "$0")/support/soundserver.sh"

readonly NINE=8 # palette box of symbol 9; puzzle 1's cell 2 is an 8, cell 3 a 5
readonly ENDS_WITHIN=5 # seconds; libpulse waits 30 for a stopped server

ss_start_sound_server
xs_start_x
xs_start_window_manager # closes the window on Alt+F4, as for a player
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
mistakes=$(xs_region_sum $XS_MISTAKES_BOX)
xs_click_box $(xs_cell 2) # wrong
xs_expect "the mistakes box changes" xs_differs_from $XS_MISTAKES_BOX "$mistakes"
xs_expect "the mistake is heard" ss_heard_after "$before"

xs_wait_until "the first bell has played out" ss_nothing_playing
ss_stall_sound_server
# Each in another cell than the one before: a second press on the same
# spot within Qt's double-click time would be the second half of a double
# click, which the game judges once.
for cell in 3 2; do
    mistakes=$(xs_region_sum $XS_MISTAKES_BOX)
    xs_click_box $(xs_cell $cell) # wrong, while the sound server hangs
    xs_expect "the mistake in cell $cell is counted" xs_differs_from $XS_MISTAKES_BOX "$mistakes"
done
xs_save_window "$XS_NAME-final.png"

xdotool windowactivate --sync "$XS_WIN" key alt+F4
xs_expect_game_ends $ENDS_WITHIN "its window was closed"
ss_resume_sound_server
