#!/bin/bash
# shellcheck disable=SC2046,SC2086 # rectangles split into x y w h on purpose
# Plays one fixed game by mouse and keys and keeps a picture of the window
# after every step, the time box blacked out (the clock may tick between
# steps). Two builds that draw alike leave the same pictures:
#   tests/e2e/screens.sh OLD/torvenka old-shots
#   tests/e2e/screens.sh NEW/torvenka new-shots
#   for f in old-shots/*.png; do compare -metric AE "$f" "new-shots/${f##*/}" null:; echo " $f"; done
# Where the number box has the keyboard, its text cursor blinks: a one-pixel
# column there may differ. The last picture's message says the time the win
# took, which may differ by a second.
set -euo pipefail
source "$(dirname "$0")/xsession.sh"

readonly EXE=${1:?usage: $0 /path/to/torvenka OUTDIR} OUT=${2:?usage: $0 /path/to/torvenka OUTDIR}
mkdir -p "$OUT"
# Puzzle 2: its starting cells and solution.
readonly GIVENS=000700000607050000530000108000008302050036000040900007000000003020000051080200000
readonly SOLUTION=298714635617853924534692178169578342752436819843921567475169283926387451381245796

xs_start_game "$EXE"
xdotool windowfocus --sync "$XS_WIN"
XS_POINTER_REST="0 0"
xdotool mousemove 0 0
step=0

_masked_shot() {
    xs_shot
    # shellcheck disable=SC2086
    set -- $XS_TIME_BOX
    convert "$XS_SHOT" -fill black -draw "rectangle $1,$2 $(($1 + $3)),$(($2 + $4))" -strip -define png:exclude-chunks=date,time "$XS_WORK/masked.png"
}
_settled() {
    _masked_shot
    cmp -s "$XS_WORK/masked.png" "$XS_WORK/previous.png" && return 0
    cp "$XS_WORK/masked.png" "$XS_WORK/previous.png"
    return 1
}
# Waits until two pictures in a row agree, then keeps it as NN-name.png.
keep() {
    rm -f "$XS_WORK/previous.png"
    sleep 0.2
    xs_wait_until "the window settles after $1" _settled
    step=$((step + 1))
    cp "$XS_WORK/masked.png" "$OUT/$(printf %02d "$step")-$1.png"
    xs_note "kept $1"
}

keep start
xs_click $XS_SET_UP_BUTTON; keep set-up
xs_click_box $(xs_palette 8); keep pick
xs_click_box $(xs_cell 0); keep right-placement
xs_click_box $(xs_cell 2); keep mistake
xs_click $XS_ANSWER_BUTTON; keep answer-shown
xs_click_box $(xs_cell 2); keep click-while-answer-shown
xs_click $XS_ANSWER_BUTTON; keep answer-hidden
xs_click $XS_STEP_UP_BUTTON; keep stepped-up
xs_click $XS_SET_UP_BUTTON; keep puzzle-2
# A click in the number box gives it the keyboard; the board is one step
# back from there.
xs_click $(_xs_centre $XS_NUMBER_BOX)
xdotool key shift+Tab Right Right Down; keep keyboard-ring
xdotool key 2 space; keep key-pick-and-place
xdotool key Tab Tab Tab Tab Tab Tab; keep palette-ring
# Ten starting cells, each clicked once: ten mistakes.
for cell in 3 9 11 13 18 19 24 26 32 33; do xs_click_box $(xs_cell $cell); done; keep loss
xs_click_box $(xs_cell 4); keep click-after-loss

# A win by keys: the number box, Return, then every empty cell.
xs_click $(_xs_centre $XS_NUMBER_BOX)
keys=(ctrl+a 2 Return shift+Tab Home Up Up Up Up Up Up Up Up)
for cell in {0..80}; do
    [[ ${GIVENS:cell:1} == 0 ]] && keys+=("${SOLUTION:cell:1}" space)
    if ((cell == 80)); then keys+=(Tab); elif ((cell % 9 < 8)); then keys+=(Right); else keys+=(Down Home); fi
done
xdotool key --delay 15 "${keys[@]}"
keep win
