#!/bin/bash
# The game on a braille display, through the whole chain a deaf-blind player
# depends on: the game, Orca (set up by the game's own torvenka-braille-setup),
# BrlAPI, BRLTTY and its virtual driver vr, at whose socket
# support/braille_display.py plays a display of CELLS cells and keeps every
# line of cells it gets. BRLTTY runs in the foreground with an empty
# configuration, its files and BrlAPI's key in the test's own folder, BrlAPI
# on the loopback address. Run under dbus-run-session:
#   braille_display.sh /path/to/torvenka CELLS SETUP_COMMAND
set -euo pipefail
source "$(dirname "$0")/support/xsession.sh"
source "$(dirname "$0")/support/soundserver.sh"
source "$(dirname "$0")/support/readersession.sh"
source "$(dirname "$0")/support/spoken-words"
export LANG=ja_JP.UTF-8 LANGUAGE=ja
export XS_TIMEOUT=${XS_TIMEOUT:-30}
game=${1:?usage: $0 /path/to/torvenka CELLS SETUP_COMMAND} cells=${2:?} setup=${3:?}
((cells == 40 || cells == 20)) || xs_fail "the steps know a display of 40 or 20 cells, not $cells"

# What the display shows after each step's keys (a key "pan" is the
# display's own key that pans right; "-" for a step left out on that
# display), at 40 and 20 cells: the focused box from the first cell (BRLTTY
# marks the cursor, on it, with dots 7 and 8), a piece of news as long as
# it fits, in whole words (a dakuten never apart from its kana, the number
# sign never apart from its digit, where the display ends or pans), in
# ordinary six-dot Japanese braille,
# kept with no key for longer than Orca's flash time ("idle", the seconds)
# and gone with the next key;
# a kanji symbol is left out before its reading; the check box's state in
# words (チェック, チェック なし), not as Orca's <x> and < >. Puzzle 1's first row starts
# as .彼...さサ.. and its symbols are 暑さ寒サも彼岸まで, 1 to 9.
steps=(
    # keys          | the game says                         | 40 cells                                  | 20 cells
    "Return         | だい1もんを ならべました。　おてつきは… | ⠐⠕⠃⠼⠁⠾⠴⠔ ⠅⠑⠐⠯⠵⠳⠕⠲  ⠊⠟⠝⠣⠄ ⠼⠁⠚⠡⠃⠵⠐⠟⠐⠟⠹⠲ | ⠐⠕⠃⠼⠁⠾⠴⠔ ⠅⠑⠐⠯⠵⠳⠕⠲"
    "shift+Tab      | 1ぎょう 1れつ くうらん                  | ⣼⠁⠘⠪⠒ ⠼⠁⠤⠛⠝ ⠩⠒⠑⠴                    | ⣼⠁⠘⠪⠒ ⠼⠁⠤⠛⠝ ⠩⠒⠑⠴"
    "Right          | 1ぎょう 2れつ 彼 ひ                     | ⣼⠁⠘⠪⠒ ⠼⠃⠤⠛⠝ ⠧                      | ⣼⠁⠘⠪⠒ ⠼⠃⠤⠛⠝ ⠧"
    "9              | 9 ひらがなの で                         | ⠼⠊ ⠧⠑⠐⠡⠅⠎ ⠐⠟                        | ⠼⠊ ⠧⠑⠐⠡⠅⠎ ⠐⠟"
    "Left           | 1ぎょう 1れつ くうらん                  | ⣼⠁⠘⠪⠒ ⠼⠁⠤⠛⠝ ⠩⠒⠑⠴                    | ⣼⠁⠘⠪⠒ ⠼⠁⠤⠛⠝ ⠩⠒⠑⠴"
    "space          | 1ぎょう 1れつ ひらがなの で              | ⠼⠁⠘⠪⠒ ⠼⠁⠤⠛⠝ ⠧⠑⠐⠡⠅⠎ ⠐⠟               | ⠼⠁⠘⠪⠒ ⠼⠁⠤⠛⠝ ⠧⠑⠐⠡⠅⠎"
    "pan            | …で: the voiced kana whole             | -                                         | ⠐⠟"
    "Right Right 4  | 4 カタカナの サ                         | ⠼⠙ ⠡⠕⠡⠅⠎ ⠱                         | ⠼⠙ ⠡⠕⠡⠅⠎ ⠱"
    "space          | おてつき 1かい                          | ⠊⠟⠝⠣ ⠼⠁⠡⠃                           | ⠊⠟⠝⠣ ⠼⠁⠡⠃"
    "idle 6.5       | no key: おてつき 1かい                  | ⠊⠟⠝⠣ ⠼⠁⠡⠃                           | ⠊⠟⠝⠣ ⠼⠁⠡⠃"
    "t              | じかん 0ふん …びょう                     | ⠐⠳⠡⠴ ⠼…                             | ⠐⠳⠡⠴ ⠼…"
    "r              | 1ぎょうめ　ひらがなの で、彼 ひ、くうらん 3つ、… | ⠼⠁⠘⠪⠒⠿ ⠧⠑⠐⠡⠅⠎ ⠐⠟⠰ ⠧⠰ ⠩⠒⠑⠴ ⠼⠉⠝⠰ ⠧⠑⠐⠡⠅⠎ | ⠼⠁⠘⠪⠒⠿ ⠧⠑⠐⠡⠅⠎ ⠐⠟⠰"
    "pan            | …、ひらがなの さ、カタカナの サ、くうらん 2つ | ⠱⠰ ⠡⠕⠡⠅⠎ ⠱⠰ ⠩⠒⠑⠴ ⠼⠃⠝                | ⠧⠰ ⠩⠒⠑⠴ ⠼⠉⠝⠰ ⠧⠑⠐⠡⠅⠎"
    "idle 6.5       | no key: the same, panned              | ⠱⠰ ⠡⠕⠡⠅⠎ ⠱⠰ ⠩⠒⠑⠴ ⠼⠃⠝                | ⠧⠰ ⠩⠒⠑⠴ ⠼⠉⠝⠰ ⠧⠑⠐⠡⠅⠎"
    "Tab Tab Tab Tab Tab | < > かいとうを みる チェックボックス  | ⣈⠟⠂⠩ ⠅⠳ ⠡⠃⠞⠒⠔ ⠷⠙ ⠈⠟⠂⠩⠐⠮⠂⠩⠹             | ⣈⠟⠂⠩ ⠅⠳ ⠡⠃⠞⠒⠔ ⠷⠙"
    "space          | かいとうを ひょうじしました。 | ⠡⠃⠞⠒⠔ ⠈⠮⠒⠐⠳ ⠳⠵⠳⠕⠲                     | ⠡⠃⠞⠒⠔ ⠈⠮⠒⠐⠳ ⠳⠵⠳⠕⠲"
    "idle 6.5       | no key: かいとうを ひょうじしました。    | ⠡⠃⠞⠒⠔ ⠈⠮⠒⠐⠳ ⠳⠵⠳⠕⠲                     | ⠡⠃⠞⠒⠔ ⠈⠮⠒⠐⠳ ⠳⠵⠳⠕⠲"
    "shift+Tab Tab  | <x> かいとうを みる チェックボックス    | ⣈⠟⠂⠩ ⠡⠃⠞⠒⠔ ⠷⠙ ⠈⠟⠂⠩⠐⠮⠂⠩⠹                | ⣈⠟⠂⠩ ⠡⠃⠞⠒⠔ ⠷⠙"
    "shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab | 1ぎょう 3れつ かいとう ひらがなの ま | ⣼⠁⠘⠪⠒ ⠼⠉⠤⠛⠝ ⠡⠃⠞⠒ ⠧⠑⠐⠡⠅⠎ ⠵ | ⣼⠁⠘⠪⠒ ⠼⠉⠤⠛⠝ ⠡⠃⠞⠒"
    "Right          | 1ぎょう 4れつ かいとう ひらがなの も     | ⣼⠁⠘⠪⠒ ⠼⠙⠤⠛⠝ ⠡⠃⠞⠒ ⠧⠑⠐⠡⠅⠎ ⠾            | ⣼⠁⠘⠪⠒ ⠼⠙⠤⠛⠝ ⠡⠃⠞⠒"
)

BD_DIR="$XS_WORK/braille"
mkdir -p "$BD_DIR"

_bd_file_there() { [[ -e $1 ]]; }
_bd_shown() { [[ -s $BD_DIR/cells.log ]]; }

# The display at the socket, then BRLTTY reaching it; BrlAPI on a free port
# of the loopback address (BrlAPI's port is 4101 + the number after the colon).
bd_start_display() {
    local port
    mkfifo "$BD_DIR/keys"
    /usr/bin/python3 "$(dirname "$0")/support/braille_display.py" "$BD_DIR/display.sock" "$cells" \
        "$BD_DIR/cells.log" "$BD_DIR/keys" >"$BD_DIR/display.log" 2>&1 &
    xs_track $!
    xs_wait_until "the display listens" _bd_file_there "$BD_DIR/display.sock"
    head -c 32 /dev/urandom >"$BD_DIR/brlapi.key"
    : >"$BD_DIR/brltty.conf"
    port=$(/usr/bin/python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
    brltty --no-daemon --standard-error --stay-privileged --configuration-file="$BD_DIR/brltty.conf" \
        --writable-directory="$BD_DIR" --updatable-directory="$BD_DIR" --pid-file="$BD_DIR/brltty.pid" \
        --braille-driver=vr --braille-device="client:$BD_DIR/display.sock" --screen-driver=no --speech-driver=no \
        --api-parameters="auth=keyfile:$BD_DIR/brlapi.key,host=127.0.0.1:$((port - 4101))" \
        >"$BD_DIR/brltty.log" 2>&1 &
    xs_track $!
    xs_wait_until "BRLTTY writes to the display" _bd_shown
    export BRLAPI_HOST="127.0.0.1:$((port - 4101))" BRLAPI_AUTH="$BD_DIR/brlapi.key"
    xs_note "BRLTTY on a $cells-cell display, BrlAPI at $BRLAPI_HOST"
}

# The display's lines after the first $1.
bd_lines_since() { tail -n +$(($1 + 1)) "$BD_DIR/cells.log"; }
bd_line_count() { wc -l <"$BD_DIR/cells.log"; }

# The display's last line since line $1 is $2 (or starts with it, if $2
# ends in …); a space in $2 stands for a blank cell.
_bd_now_shows() {
    local last wanted=${2// /⠀}
    last=$(bd_lines_since "$1" | tail -n 1)
    echo "the display shows \"$last\""
    if [[ $wanted == *… ]]; then [[ $last == "${wanted%…}"* ]]; else [[ $last == "$wanted" ]]; fi
}

# No line has come since line $1 other than $2, and the display shows $2.
_bd_still_shows() {
    local wanted=${2// /⠀} last
    last=$(tail -n 1 "$BD_DIR/cells.log")
    echo "the display shows \"$last\", lines since: $(bd_lines_since "$1" | tr '\n' '/')" >"$XS_WORK/last-try"
    [[ $last == "$wanted" ]] && ! bd_lines_since "$1" | grep -qvxF "$wanted"
}

trim() { local s=$1; s=${s#"${s%%[![:space:]]*}"}; echo "${s%"${s##*[![:space:]]}"}"; }

ss_start_sound_server
xs_start_x
xs_start_window_manager
rs_start_accessibility_bus
rs_start_speech
bd_start_display
XDG_DATA_HOME="$RS_DIR/home/.local/share" "$setup" >"$BD_DIR/setup.log"
rs_start_orca
xs_start_game "$game"
xdotool windowfocus --sync "$XS_WIN"
rs_wait_until_quiet

failures=0 column=$((cells == 40 ? 3 : 4)) game_lines=$(bd_line_count)
for step in "${steps[@]}"; do
    IFS='|' read -ra part <<<"$step"
    keys=$(trim "${part[0]}") wanted=$(trim "${part[column - 1]}")
    before=$(bd_line_count)
    if [[ $wanted == - ]]; then
        continue
    elif [[ $keys == idle* ]]; then
        # The one wait on time: no key for longer than Orca's flash time
        # (5 s), and the display still shows what the last step left.
        sleep "${keys#idle }"
        if _bd_still_shows "$before" "$wanted"; then
            xs_note "ok: [$keys] → still $wanted"
        else
            echo "FAIL: [$keys] ($(trim "${part[1]}")) should still show \"$wanted\" on $cells cells, until the next key; $(cat "$XS_WORK/last-try")" >&2
            failures=$((failures + 1))
        fi
        continue
    elif [[ $keys == pan ]]; then
        echo FWINRT >"$BD_DIR/keys"
    else
        # shellcheck disable=SC2086 # the keys split into xdotool's arguments
        xdotool key --delay 40 $keys
    fi
    if [[ -n ${EXPLORE:-} ]]; then
        rs_wait_until_quiet; sleep 1
        echo "[$keys] → $(bd_lines_since "$before" | tr '\n' '/')"
        continue
    fi
    if rs_wait_for _bd_now_shows "$before" "$wanted"; then
        xs_note "ok: [$keys] → $wanted"
    else
        echo "FAIL: [$keys] ($(trim "${part[1]}")) should show \"$wanted\" on $cells cells; $(cat "$XS_WORK/last-try")" >&2
        failures=$((failures + 1))
    fi
    rs_wait_until_quiet
done

# Every cell of both puzzles, the solution shown and hidden: after each
# move the display shows the cell's name as said, from its first cell,
# whole on 40 cells, its first whole words on 20. A walk row by row, to and fro, from
# the top left to the bottom right or back.
walk() {
    local there=$1 back=$2 row key name before spoken
    for row in 1 2 3 4 5 6 7 8 9; do
        for key in $there $there $there $there $there $there $there $there $back; do
            ((row < 9)) || [[ $key != "$back" ]] || break
            before=$(bd_line_count) spoken=$(rs_spoken_count)
            xdotool key "$key"
            rs_wait_for _rs_says_a_cell "$spoken" || { echo "FAIL: [$key] said no cell's name" >&2; failures=$((failures + 1)); continue; }
            # Orca ends some of what it says with a period it does not braille.
            name=$(rs_spoken_since "$spoken" | grep -m1 "$cell_name") name=${name%.}
            # On 40 cells the name must fit whole; on 20 its first words show.
            wanted=$(/usr/bin/python3 "$(dirname "$0")/support/braille_cells.py" "$table" "$cells" "$name" \
                ${whole:+"$whole"} 2>&1) || { echo "FAIL: [$key] to \"$name\": $wanted" >&2; failures=$((failures + 1)); continue; }
            moves=$((moves + 1))
            rs_wait_for _bd_now_shows "$before" "$wanted" ||
                { echo "FAIL: [$key] to \"$name\" should show \"$wanted\" on $cells cells; $(cat "$XS_WORK/last-try")" >&2; failures=$((failures + 1)); }
        done
        if [[ $there == Right ]]; then there=Left; else there=Right; fi
    done
}
cell_name="^[1-9]$row_word [1-9]$column_word "
_rs_says_a_cell() { rs_spoken_since "$1" | grep -q "$cell_name"; }
table=$(sed -n 's/.*"brailleContractionTable": "\([^"]*\)".*/\1/p' "$RS_DIR/home/.local/share/orca/app-settings/torvenka.conf")
walked=0 moves=0 whole=$( ((cells < 40)) || echo whole)
walk_to_the_end() { rs_wait_until_quiet; walk "$1" "$2"; walked=$((walked + 1)); xs_note "walked every cell ($walked of 4, $moves moves so far)"; }
xdotool key Left Left Left
walk_to_the_end Right Down                              # puzzle 1, the solution shown
xdotool key Tab Tab Tab Tab Tab space shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab
walk_to_the_end Left Up                                 # hidden
xdotool key Tab BackSpace 2 Return shift+Tab
walk_to_the_end Right Down                              # puzzle 2, hidden
xdotool key Tab Tab Tab Tab Tab space shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab
walk_to_the_end Left Up                                 # shown

# No line reached the display with a character its tables cannot show:
# neither BRLTTY's unknown cell ⣿ nor liblouis's escape for it (\\x and the
# character's code, in the table's cells).
escape=$(/usr/bin/python3 -c 'import louis, sys; print(louis.translateString([sys.argv[1]], "\u2603")[:3])' "$table")
if unknown=$(grep -n -e '⣿' -e "$escape" "$BD_DIR/cells.log"); then
    echo "FAIL: the display got unknown characters (⣿ or $escape…): $unknown" >&2
    failures=$((failures + 1))
fi

# Orca's own marks, as BRLTTY's text table shows them, never reached the
# display: a text box's " $l" (⠫⠇), a check box's <x> and < > (⠣⠭⠜, ⠣⠀⠜).
if marks=$(grep -n -e '⠫⠇' -e '[⠣⣣][⠭⣭⠀⣀][⠜⣜]' "$BD_DIR/cells.log"); then
    echo "FAIL: Orca's marks reached the display: $marks" >&2
    failures=$((failures + 1))
fi
# No line of the game's ends with a sign that belongs to the next cell: a
# dakuten or handakuten (⠐ ⠠), a yōon sign (⠈ ⠘ ⠨) or the number sign (⠼).
# (Orca's English before the game's window, "Screen reader on.", is in
# BRLTTY's own cells, its period ⠨.)
if split=$(bd_lines_since "$game_lines" | grep -n '[⠐⠠⠈⠘⠨⠼⣐⣠⣈⣘⣨⣼]$'); then
    echo "FAIL: a character's cells were split at the display's end: $split" >&2
    failures=$((failures + 1))
fi
grep -q '^[⠾⣾]⠴⠐⠕⠃⠀⠐⠥⠴⠐⠪⠒[⠀⣀]' "$BD_DIR/cells.log" ||
    { echo "FAIL: the number box (もんだいばんごう) never reached the display" >&2; failures=$((failures + 1)); }

echo "---- what the display got ----"
cat "$BD_DIR/cells.log"
((failures == 0)) || xs_fail "$failures steps did not reach the display as they should"
