#!/bin/bash
# What Orca's own keys do to the game, with Debian's Orca running, the game
# under ja_JP.UTF-8. Run under dbus-run-session:
#   orca_commands.sh /path/to/torvenka
# - Word steps in the number box: Orca says the word, and the game still
#   answers the next key (a freeze fails within XS_TIMEOUT, not never).
# - A return from a window that tells Orca nothing, and from one that
#   does: Orca says the cell, once.
# - Orca's commands whose keys are also the game's, each pressed on a cell
#   while Orca is stopped (SIGSTOP) until well past the 100 ms that Qt's
#   bridge waits for Orca's answer before it hands the key to the window,
#   as on a loaded machine: none changes the board, the cursor's cell, the
#   pick or the mistakes, read through the accessibility bus. A plain
#   digit and Space, pressed the same way, still pick and place.
set -euo pipefail
source "$(dirname "$0")/support/xsession.sh"
source "$(dirname "$0")/support/soundserver.sh"
source "$(dirname "$0")/support/readersession.sh"
source "$(dirname "$0")/support/spoken-words"
export LANG=ja_JP.UTF-8 LANGUAGE=ja
export XS_TIMEOUT=${XS_TIMEOUT:-30} # Orca on a loaded machine is slow
support=$(dirname "$0")/support

# Orca's commands on keys the game also has, pressed on 5ぎょう 6れつ of
# puzzle 1 (a starting cell, 7; the cursor can move every way from there)
# with ひらがなの さ picked: reaching the game, each would move the cursor,
# make a mistake (Space or Return on a filled cell) or change the pick.
# NumLock is off, so the keypad's 8 4 6 2 7 1 are Orca's flat-review keys
# and, to the game, arrows, Home and End. Orca's other flat-review keys
# (5, 9, 3, + and -) mean nothing to the game: no row could fail on them.
# Keys pressed 40 ms apart: when the bridge gives up waiting for the first,
# it hands on the second too, long before its own wait is over.
commands=(
    # keys              | ms apart | Orca's command
    "Insert+KP_Enter    | 300      | the window's title"
    "KP_Enter           | 300      | where am I"
    "KP_Up              | 300      | flat review: the line above"
    "KP_Down            | 300      | flat review: the line below"
    "KP_Left            | 300      | flat review: the word before"
    "KP_Right           | 300      | flat review: the word after"
    "KP_Home            | 300      | flat review: the first line"
    "KP_End             | 300      | flat review: the last line"
    "Insert+space       | 300      | Orca's preferences"
    "Insert+Return      | 300      | (Orca's modifier with Return)"
    "Insert+3           | 300      | a bookmark"
    "Insert+n           | 300      | (Orca's modifier with a board letter: N jumps to an empty cell)"
    "KP_Up KP_Up        | 40       | flat review: two lines up, quickly"
    "KP_Enter KP_Enter  | 40       | where am I, twice: more detail"
)
# Plain keys, pressed the same way, that must still reach the game: a
# pick, the right symbol placed on 3ぎょう 6れつ, which is empty, and two
# moves down pressed quickly.
moves=(
    # keys              | ms apart | field that changes
    "3                  | 300      | swatch"
    "Up Up space        | 300      | board"
    "Down Down          | 40       | focused"
)

ss_start_sound_server
xs_start_x
xs_start_window_manager
rs_start_accessibility_bus
rs_start_speech
rs_start_orca
xs_start_game "${1:?usage: $0 /path/to/torvenka}"
xdotool windowfocus --sync "$XS_WIN"
rs_wait_until_quiet
orca_pid=$(pgrep -P "$RS_ORCA_TIMEOUT" -f orca_line_buffered)

trim() { local s=$1; s=${s#"${s%%[![:space:]]*}"}; echo "${s%"${s##*[![:space:]]}"}"; }
failures=0
fail_row() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# What the player's moves have made of the game, read as a reader reads it.
# What the board, the cursor, the pick and the mistakes are, read over the
# bus; a game that does not answer fails the test, naming the step.
state() {
    timeout 30 /usr/bin/python3 "$support/game_state.py" ||
        xs_fail "the game's state could not be read over the bus (exit $?)"
}
# Orca said $2 after its first $1 spoken lines (with -x: said just that).
_said() {
    local exact=()
    [[ $1 == -x ]] && exact=(-x) && shift
    rs_spoken_since "$1" | grep "${exact[@]}" -F -- "$2"
}
# Moves the cursor back to 5ぎょう 6れつ, wherever a key that reached the
# game left it, and picks ひらがなの さ again.
back_to_the_cell() {
    local focused row col steps=()
    focused=$(state | sed -n 's/^focused //p')
    row=${focused:0:1} col=$(sed -n "s/^.$row_word \([1-9]\)$column_word.*/\1/p" <<<"$focused")
    [[ -n $col ]] || col=6 row=5
    for ((; row > 5; row--)); do steps+=(Up); done
    for ((; row < 5; row++)); do steps+=(Down); done
    for ((; col > 6; col--)); do steps+=(Left); done
    for ((; col < 6; col++)); do steps+=(Right); done
    xdotool key --delay 60 "${steps[@]}" 2
    rs_wait_until_quiet
}

# ---- word steps in the number box, which holds 1 at the start ----
before=$(rs_spoken_count)
xdotool key ctrl+Left
rs_wait_for _said -x "$before" "1" || fail_row "[ctrl+Left] in the number box holding 1: Orca did not say the word 1; it said: $(rs_spoken_since "$before" | tr '\n' ' ')"
before=$(rs_spoken_count)
xdotool key ctrl+Right
sleep 1 # Orca asks for the word at the new caret
xdotool key Up
if rs_wait_for _said "$before" "もんだいばんごう 2"; then
    xs_note "ok: [ctrl+Left ctrl+Right Up] in the number box: the word said, then もんだいばんごう 2"
else
    busy=$(ps -o %cpu= -p "$XS_GAME_PID" || echo gone)
    xs_fail "[ctrl+Right Up] in the number box holding 1: the game did not step the number within ${XS_TIMEOUT}s (its CPU ${busy}%, frozen?); Orca said: $(rs_spoken_since "$before" | tr '\n' ' ')"
fi
rs_wait_until_quiet

# ---- puzzle 1, the cursor on 5ぎょう 6れつ, ひらがなの さ picked ----
xdotool key --delay 60 End BackSpace 1 Return shift+Tab Down Down Down Down Right Right Right Right Right 2
rs_wait_for _said 0 "2 ひらがなの さ" || xs_fail "no pick heard after setting up: $(tr '\n' ' ' <"$XS_WORK/last-try")"
rs_wait_until_quiet
cell=$(state | sed -n 's/^focused //p')
[[ $cell == "5$row_word 6$column_word "* ]] || xs_fail "the cursor is on \"$cell\", wanted 5$row_word 6$column_word"

# ---- the return from another window ----
# Alt+Tab to window $1 (started by "${@:2}") and back: Orca must say the
# cell once.
switch_and_back() {
    local title=$1 before count
    shift
    "$@" >"$XS_WORK/other.log" 2>&1 &
    xs_track $!
    xs_wait_until "the window $title appears" xdotool search --onlyvisible --name "^$title\$"
    xdotool windowactivate --sync "$XS_WIN"
    rs_wait_until_quiet
    before=$(rs_spoken_count)
    xdotool key alt+Tab
    xs_wait_until "Alt+Tab reaches $title" bash -c "[[ \$(xdotool getactivewindow getwindowname) == '$title' ]]"
    rs_wait_until_quiet
    xdotool key alt+Tab
    xs_wait_until "Alt+Tab returns to the game" bash -c "[[ \$(xdotool getactivewindow) == $XS_WIN ]]"
    if rs_wait_for _said "$before" "$cell"; then
        rs_wait_until_quiet
        count=$(rs_spoken_since "$before" | grep -cF -- "$cell" || true)
        if ((count == 1)); then
            xs_note "ok: back from $title, Orca says \"$cell\" once"
        else
            fail_row "back from $title, Orca said \"$cell\" $count times: $(rs_spoken_since "$before" | tr '\n' ' ')"
        fi
    else
        fail_row "back from $title, Orca did not say \"$cell\"; it said: $(rs_spoken_since "$before" | tr '\n' ' ')"
    fi
    kill "$!" 2>/dev/null || true
    xdotool windowactivate --sync "$XS_WIN"
    rs_wait_until_quiet
}
# xmessage tells no accessibility bus anything; a GTK window tells Orca of
# itself and its button.
switch_and_back "xmessage" xmessage -geometry 200x60+900+800 "xmessage"
switch_and_back "another window" /usr/bin/python3 -c '
import gi; gi.require_version("Gtk", "3.0"); from gi.repository import Gtk
w = Gtk.Window(title="another window"); w.add(Gtk.Button(label="OK"))
w.connect("destroy", Gtk.main_quit); w.move(900, 700); w.show_all(); Gtk.main()'

# ---- keys pressed while Orca is late ----
_game_active() { [[ $(xdotool getactivewindow) == "$XS_WIN" ]]; }
# Presses keys $1, $2 ms apart, while Orca is stopped, for longer than the
# bridge waits for it; then lets Orca go on and handle them, and gives the
# window back to the game should Orca's command have opened one of its own.
press_while_orca_is_late() {
    kill -STOP "$orca_pid"
    # shellcheck disable=SC2086 # the keys split into xdotool's arguments
    xdotool key --delay "$2" $1
    sleep 0.5
    kill -CONT "$orca_pid"
    rs_wait_until_quiet
    # Orca's preferences take a while to open, longer on a loaded machine.
    if rs_wait_for_seconds 4 _other_window_active; then
        xdotool key Escape
        xs_wait_until "Orca's window closes" _game_active_or_given_back
        rs_wait_until_quiet
    fi
}
_other_window_active() { ! _game_active; }
rs_wait_for_seconds() { XS_TIMEOUT=$1 rs_wait_for "${@:2}"; }
_game_active_or_given_back() { _game_active || { xdotool windowactivate "$XS_WIN"; false; }; }

# The fields of a table's row, trimmed, into the variables named.
read_row() {
    local row=$1 name
    shift
    for name in "$@"; do
        printf -v "$name" '%s' "$(trim "${row%%|*}")"
        [[ $row == *"|"* ]] && row=${row#*|} || row=''
    done
}

for row in "${commands[@]}"; do
    read_row "$row" keys apart what
    was=$(state)
    press_while_orca_is_late "$keys" "$apart"
    now=$(state)
    if [[ $now == "$was" ]]; then
        xs_note "ok: [$keys] ($what) with Orca late: the game is unchanged"
    else
        fail_row "[$keys] ($what) with Orca late changed the game: $(diff <(echo "$was") <(echo "$now") | grep '^[<>]' | cut -c1-160 | tr '\n' ' ')"
        back_to_the_cell
    fi
done

for row in "${moves[@]}"; do
    read_row "$row" keys apart field
    was=$(state)
    press_while_orca_is_late "$keys" "$apart"
    now=$(state)
    if [[ $(grep "^$field " <<<"$now") != $(grep "^$field " <<<"$was") ]]; then
        xs_note "ok: [$keys] with Orca late reaches the game: $(grep "^$field " <<<"$now" | cut -c1-80)"
    else
        fail_row "[$keys] with Orca late did not change the $field: $(grep "^$field " <<<"$now" | cut -c1-80)"
    fi
done

echo "---- what Orca said ----"
rs_spoken_since 0
((failures == 0)) || xs_fail "$failures rows failed"
