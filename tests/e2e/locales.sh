#!/bin/bash
# shellcheck disable=SC2046,SC2086 # rectangles split into x y w h on purpose
# The window is the same, pixel for pixel, in every locale and whatever other
# Japanese fonts a desktop has beside IPA P Gothic: after set-up and after
# the tenth mistake, each row's window is compared with the one under
# C.UTF-8 with this machine's fonts (the time box masked, since the clock may
# tick). Qt names font families in the locale's language, so a Japanese
# desktop once saw another font, re-wrapped and cut captions.
set -euo pipefail
source "$(dirname "$0")/support/xsession.sh"
readonly EXE=${1:?usage: $0 /path/to/torvenka}

# name|globs of the font files hidden in that row: none, then all of the
# other Japanese fonts but IPA P Gothic, then all but IPA and one other.
mapfile -t JAPANESE_FONTS < <(grep -v '^#' "$(dirname "$0")/../fonts/japanese-fonts")
OTHERS=("${JAPANESE_FONTS[@]:1}")
FONT_SETS=("this machine's fonts|" "IPA alone|${OTHERS[*]#*|}")
for shown in "${OTHERS[@]}"; do
    hidden=()
    for font in "${OTHERS[@]}"; do [[ $font == "$shown" ]] || hidden+=("${font#*|}"); done
    FONT_SETS+=("IPA and ${shown%%|*}|${hidden[*]}")
done
readonly OTHERS FONT_SETS
readonly LOCALES=(C.UTF-8 en_US.UTF-8 ja_JP.UTF-8)

generated=$(locale -a)
for lang in "${LOCALES[@]}"; do
    grep -qix "${lang/UTF-8/utf8}" <<<"$generated" ||
        xs_fail "locale $lang is not generated (tools/install-dependencies makes it)"
done
for font in "${JAPANESE_FONTS[@]}"; do
    compgen -G "/usr/share/fonts/${font#*|}" >/dev/null ||
        xs_fail "no font ${font%%|*} is installed (tools/install-dependencies installs it)"
done

# Runs the game with font configuration $1 under locale $2 and keeps its
# window, time box masked, after set-up as $3-setup.png and after the tenth
# mistake as $3-lost.png.
play_to_the_tenth_mistake() {
    FONTCONFIG_FILE=$1 XS_LANG=$2 xs_start_game "$EXE"
    xs_click $XS_SET_UP_BUTTON # the number box already holds 1
    xs_expect "cell 0 is empty and grey" xs_is_colour $(xs_cell 0) 192 192 192
    xs_expect "the time box shows a time" xs_has_ink $XS_TIME_BOX
    xs_save_window "$3-setup.png" >/dev/null
    xs_click_box $(xs_palette 0) # symbol 1, wrong in cells 0 and 2 (9 and 8)
    # Two cells in turn, so that no two clicks make a double click.
    local mistake
    for mistake in {1..10}; do xs_click_box $(xs_cell $((mistake % 2 * 2))); done
    xs_expect "the tenth mistake empties the time box" xs_is_colour $XS_TIME_BOX 255 255 255
    xs_save_window "$3-lost.png" >/dev/null
    xs_stop_game
    xs_mask "$3-setup.png" $XS_TIME_BOX
    xs_mask "$3-lost.png" $XS_TIME_BOX
}

failures=0
row=0
for font_set in "${FONT_SETS[@]}"; do
    config=$XS_WORK/fonts-$row.conf
    # shellcheck disable=SC2086 # the globs are split, not expanded
    (set -f; xs_font_config "$config" ${font_set#*|})
    for lang in "${LOCALES[@]}"; do
        name="$XS_NAME-$row-$lang"
        play_to_the_tenth_mistake "$config" "$lang" "$name"
        [[ -n ${reference:-} ]] || reference=$name # C.UTF-8, this machine's fonts
        for stage in setup lost; do
            xs_same_picture "$reference-$stage.png" "$name-$stage.png" "$name-$stage-diff.png" \
                "$lang, ${font_set%%|*}, $stage" || failures=$((failures + 1))
        done
    done
    row=$((row + 1))
done
((failures == 0)) || exit 1
