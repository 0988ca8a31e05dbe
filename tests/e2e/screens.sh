#!/bin/bash
# shellcheck disable=SC2046,SC2086 # rectangles split into x y w h on purpose
# Plays one fixed game by mouse and keys and keeps a picture of the window
# after every step, as OUTDIR/NN-step.png. What may differ from one run to
# the next is painted black, and nothing else: the time box while the clock
# runs, the number box's blinking text cursor where that box has the
# keyboard, and the seconds of the times shown once the clock has stopped
# (the loss and the win are played to come between 10 and 59 seconds after
# their set-up, so that every run shows two digits there).
# tests/e2e/reference/ keeps these pictures, and e2e_window_pictures checks
# the window against them; after changing what the window shows, re-make
# them on purpose with
#   cmake --build build --target reference-pictures
set -euo pipefail
source "$(dirname "$0")/support/xsession.sh"
source "$(dirname "$0")/support/puzzles"
source "$(dirname "$0")/support/puzzlekeys.sh"

readonly EXE=${1:?usage: $0 /path/to/torvenka OUTDIR} OUT=${2:?usage: $0 /path/to/torvenka OUTDIR}
mkdir -p "$OUT"
rm -f "$OUT"/[0-9][0-9]-*.png # an earlier run's, whose steps may have been renamed
# The rectangles (x y w h) keep() may paint black, found by watching the
# window of runs that differed. The clock ticks while a picture is taken:
readonly CLOCK=$XS_TIME_BOX
# the number box's text cursor blinks after its one digit:
readonly CARET='470 52 1 20'
# a time shown after the clock stopped may be a second off, in the time
# box after the loss and in the win's message:
readonly LOSS_SECONDS='564 212 32 22' WIN_SECONDS='573 144 22 14'

xs_start_game "$EXE"
xdotool windowfocus --sync "$XS_WIN"
XS_POINTER_REST="0 0"
xdotool mousemove 0 0
step=0
masks=()

_masked_shot() {
    local rect x y w h paint=()
    xs_shot
    for rect in "${masks[@]}"; do
        read -r x y w h <<<"$rect"
        paint+=(-draw "rectangle $x,$y $((x + w - 1)),$((y + h - 1))")
    done
    # Opaque RGB with no date, packed as tightly as ImageMagick packs these
    # pictures (Paeth filter, zlib level 9), since the repository keeps them.
    convert "$XS_SHOT" -fill black "${paint[@]}" -alpha off -strip -define png:exclude-chunks=date,time \
        -define png:compression-filter=4 -define png:compression-level=9 -define png:compression-strategy=0 \
        "$XS_WORK/masked.png"
}
_settled() {
    _masked_shot
    cmp -s "$XS_WORK/masked.png" "$XS_WORK/previous.png" && return 0
    cp "$XS_WORK/masked.png" "$XS_WORK/previous.png"
    return 1
}
# keep STEP [RECTANGLE...]: waits until two pictures in a row agree, with
# the rectangles painted black, then keeps it as NN-STEP.png.
keep() {
    local name=$1
    shift
    masks=("$@")
    rm -f "$XS_WORK/previous.png"
    sleep 0.2
    xs_wait_until "the window settles after $name" _settled
    step=$((step + 1))
    cp "$XS_WORK/masked.png" "$OUT/$(printf %02d "$step")-$name.png"
    xs_note "kept $name"
}
# Waits until $2 seconds have passed since $1 (date +%s%N); fails where
# the game has already come so far that its time shows a minute.
wait_until_after() {
    local ms=$((($1 - $(date +%s%N)) / 1000000 + $2 * 1000))
    ((ms > ($2 - 58) * 1000)) || xs_fail "the steps before took too long for a time with two-digit seconds"
    ((ms <= 0)) || sleep "$((ms / 1000)).$(printf %03d $((ms % 1000)))"
}

keep start "$CARET"
xs_click $XS_SET_UP_BUTTON; keep set-up "$CLOCK"
xs_click_box $(xs_palette 8); keep pick "$CLOCK"
xs_click_box $(xs_cell 0); keep right-placement "$CLOCK"
xs_click_box $(xs_cell 2); keep mistake "$CLOCK"
xs_click $XS_ANSWER_BUTTON; keep answer-shown "$CLOCK"
xs_click_box $(xs_cell 2); keep click-while-answer-shown "$CLOCK"
xs_click $XS_ANSWER_BUTTON; keep answer-hidden "$CLOCK"
xs_click $XS_STEP_UP_BUTTON; keep stepped-up "$CLOCK"
xs_click $XS_SET_UP_BUTTON; set_up_at=$(date +%s%N); keep puzzle-2 "$CLOCK"
# A click in the number box gives it the keyboard; the board is one step
# back from there.
xs_click $(_xs_centre $XS_NUMBER_BOX)
xdotool key shift+Tab Right Right Down; keep keyboard-ring "$CLOCK"
# One more step right, to cell 12, which starts empty: its symbol's digit
# picks it and Space places it, with no mistake.
[[ ${puzzle2_givens:12:1} == 0 ]] || xs_fail "cell 12 of puzzle 2 is not empty at the start"
xdotool key Right "${puzzle2_solution:12:1}" space; keep right-placement-by-keys "$CLOCK"
xdotool key Tab Tab Tab Tab Tab Tab; keep palette-ring "$CLOCK"
# The first ten starting cells, each clicked once, 12 seconds after the
# set-up: the tenth mistake stops the clock and empties the time box, and a
# click after it shows the time again.
wait_until_after "$set_up_at" 12
starting_cells=()
for cell in {0..80}; do [[ ${puzzle2_givens:cell:1} == 0 ]] || starting_cells+=("$cell"); done
for cell in "${starting_cells[@]:0:10}"; do xs_click_box $(xs_cell $cell); done; keep loss
xs_click_box $(xs_cell 4); keep click-after-loss "$LOSS_SECONDS"

# A win by keys: the number box, Return, then every empty cell, the last
# one (the bottom right) 12 seconds after the set-up, and Tab back to the
# number box.
xs_click $(_xs_centre $XS_NUMBER_BOX)
xdotool key ctrl+a 2 Return
set_up_at=$(date +%s%N)
keys=(shift+Tab Home Up Up Up Up Up Up Up Up)
pk_fill_keys 2 keys all-but-the-last
xdotool key --delay 15 "${keys[@]}" "${puzzle2_solution:80:1}"
wait_until_after "$set_up_at" 12
xdotool key space Tab
keep win "$CARET" "$WIN_SECONDS"
