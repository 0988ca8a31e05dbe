#!/bin/bash
# A blind player's game, heard through Debian's own screen reader: Orca on
# the accessibility bus, speaking through speech-dispatcher and espeak-ng into
# a private sound server, the game under ja_JP.UTF-8, played by keys alone.
# Each step presses its keys, waits until Orca has said what it should (and
# put on the braille display, where the braille table says), then until Orca
# is quiet; a mistake, a loss and a win included. Run under
# dbus-run-session:
#   orca_speaks.sh /path/to/torvenka [reader-after-game]
# With reader-after-game, Orca starts once the game is running, as when a
# player turns the reader on mid-session, and only the first steps are
# played: the reader must find the game without a restart.
set -euo pipefail
source "$(dirname "$0")/support/xsession.sh"
source "$(dirname "$0")/support/soundserver.sh"
source "$(dirname "$0")/support/readersession.sh"
source "$(dirname "$0")/support/puzzles"
source "$(dirname "$0")/support/puzzlekeys.sh"
source "$(dirname "$0")/support/spoken-words"
export LANG=ja_JP.UTF-8 LANGUAGE=ja
export XS_TIMEOUT=${XS_TIMEOUT:-30} # Orca on a loaded machine is slow

# Puzzle 1's first row (support/puzzles) starts as .彼...さサ.. and is
# solved as で彼まも暑さサ岸寒; its symbols are 暑さ寒サも彼岸まで, 1 to 9.
# Tab goes board, number box, ▲, ▼, 問題セット, 解答を見る, palette.
steps=(
    # keys                          | Orca says (each |-separated part, in order;
    #                                 a part "!words": nothing said has them)
    "Return                         | だい1もんを ならべました|おてつきは 10かいまでです。"
    "Up                             | もんだいばんごう 2"
    "Down                           | もんだいばんごう 1"
    "Tab space                      | もんだいばんごう 2"
    "Tab space                      | もんだいばんごう 1"
    # Entering the board or the palette says the box, not a list's size.
    "shift+Tab shift+Tab shift+Tab  | 1ぎょう 1れつ くうらん|!$board_name|!List|!リスト"
    "Right                          | 1ぎょう 2れつ 彼 ひ"
    "Left 9                         | ひらがなの で"
    "space                          | 1ぎょう 1れつ ひらがなの で"
    "Right Right 4                  | カタカナの サ"
    "space                          | おてつき 1かい"
    "t                              | じかん |ふん|びょう"
    # The review keys, on 1ぎょう 3れつ: row 1 is で彼...さサ.. now.
    "r                              | 1ぎょうめ|ひらがなの で|彼 ひ|くうらん 3つ"
    "shift+r                        | 1ぎょうめに たりない もじ|1 暑 あつ|8 ひらがなの ま"
    "c                              | 3れつめ|くうらん 6つ|ひらがなの も"
    "b                              | ひだりうえの ブロック|ひらがなの で|寒 さむ"
    "e                              | くうらん 56マス"
    "w                              | 1ぎょう 3れつ ひだりうえの ブロック"
    "n                              | 1ぎょう 4れつ くうらん"
    "shift+n                        | 1ぎょう 3れつ くうらん"
    "Up                             | うえはしです"
    # Orca's command for the last notification (Orca+N here) says it again.
    "Insert+n                       | うえはしです"
    "h                              | ばんめんの キー"
    "Tab Tab Tab Tab Tab space      | かいとうを ひょうじしました"
    "shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab space | かいとうの ひょうじちゅうは おけません"
    "r                              | 1ぎょうめ かいとう|ひらがなの ま"
    "Tab Tab Tab Tab Tab space      | かいとうを かくしました"
    # Tab into the palette lands on the symbol picked on the board.
    "Tab                            | 4 カタカナの サ|!$palette_name|!List|!リスト"
    "Right                          | 5 ひらがなの も"
    "Right Right                    | 7 岸 がん"
    "space                          | 7 岸 がん"
    "shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab | 1ぎょう 3れつ くうらん"
    "space space space space space space space space | おてつき 9かい"
    "space                          | おてつき 10かい|おてつきを 10かい したので やりなおしです。"
)

# Puzzle 2, every empty cell but the last placed right, fast, as a player
# who knows the solution would; Orca takes its time to go through all that
# happened (and says little of it, being behind), so the step only waits
# until it has seen the focus reach the last cell ("~": seen, not said).
# Then the last placement wins.
solving=(Tab BackSpace 2 Return shift+Tab Home)
pk_fill_keys 2 solving all-but-the-last
steps+=(
    "${solving[*]}      | ~9$row_word 9$column_word"
    "6                              | 福 ふく"
    "space                          | 9ぎょう 9れつ 福 ふく|せいかいです。じかんは|でした。"
)

# What a braille display gets (Orca's debug file's BRAILLE LINEs, which Orca
# writes with or without a display), checked after the next step with the
# same keys: the box under the focus after entering and moving, every piece
# of news flashed, the answer button's state. Each |-separated part, in order.
brailled=(
    # keys                          | Orca brailles
    "Return                         | だい1もんを ならべました。　おてつきは 10かいまでです。"
    "shift+Tab shift+Tab shift+Tab  | 1ぎょう 1れつ くうらん"
    "Right                          | 1ぎょう 2れつ 彼 ひ"
    "Left 9                         | 1ぎょう 1れつ くうらん|9 ひらがなの で"
    "space                          | 1ぎょう 1れつ ひらがなの で"
    "Right Right 4                  | 1ぎょう 3れつ くうらん|4 カタカナの サ"
    "space                          | おてつき 1かい"
    "t                              | じかん "
    "r                              | 1ぎょうめ　ひらがなの で、彼 ひ、くうらん 3つ"
    "shift+r                        | 1ぎょうめに たりない もじ　1 暑 あつ、"
    "Up                             | うえはしです。"
    "Insert+n                       | うえはしです。"
    "Tab Tab Tab Tab Tab space      | <x> かいとうを みる|かいとうを ひょうじしました。"
    "Tab Tab Tab Tab Tab space      | < > かいとうを みる|かいとうを かくしました。"
    "Tab                            | 4 カタカナの サ"
    "Right                          | 5 ひらがなの も"
)

ss_start_sound_server
xs_start_x
xs_start_window_manager
rs_start_accessibility_bus
rs_start_speech
rs_bind_orca_command repeatLastNotificationMessageHandler n
if [[ ${2:-} == reader-after-game ]]; then
    xs_start_game "$1"
    rs_start_orca
    steps=("${steps[@]:0:3}")
    brailled=("${brailled[@]:0:1}")
else
    rs_start_orca
    xs_start_game "${1:?usage: $0 /path/to/torvenka [reader-after-game]}"
fi
xdotool windowfocus --sync "$XS_WIN"
rs_wait_until_quiet

trim() { local s=$1; s=${s#"${s%%[![:space:]]*}"}; echo "${s%"${s##*[![:space:]]}"}"; }

# Every part of $2 (|-separated) is in the lines of $1, in order, but a part
# "!words": no line has those words.
_in_order() {
    local spoken part rest parts
    spoken=$(tr '\n' '\v' <<<"$1")
    rest=$spoken
    IFS='|' read -ra parts <<<"$2"
    for part in "${parts[@]}"; do
        part=$(trim "$part")
        if [[ $part == "!"* ]]; then
            [[ $spoken != *"${part#!}"* ]] || { echo "\"${part#!}\" said in: $(tr '\v' ' ' <<<"$spoken")"; return 1; }
        elif [[ $rest != *"$part"* ]]; then
            echo "no \"$part\" in: $(tr '\v' ' ' <<<"$spoken")"
            return 1
        fi
        rest=${rest#*"$part"}
    done
}
# ... of what was spoken after the first $1 spoken lines, or brailled after
# line $1 of Orca's debug file.
_heard_in_order() { _in_order "$(rs_spoken_since "$1")" "$2"; }
_brailled_in_order() { _in_order "$(rs_brailled_since "$1")" "$2"; }

failures=0 braille_row=0
for step in "${steps[@]}"; do
    keys=$(trim "${step%%|*}")
    wanted=$(trim "${step#*|}")
    before=$(rs_spoken_count) debug_before=$(rs_debug_lines)
    # shellcheck disable=SC2086 # the keys split into xdotool's arguments
    xdotool key --delay 40 $keys
    shown_keys=$keys
    ((${#shown_keys} <= 60)) || shown_keys="${keys:0:40}… (${#keys} characters)"
    # Many keys at once keep Orca busy for a good while.
    patience=$((XS_TIMEOUT + ${#keys} / 4))
    if [[ $wanted == "~"* ]]; then
        XS_TIMEOUT=$patience xs_wait_until "Orca sees the focus on ${wanted#\~}" rs_has_seen_focus_on "${wanted#\~}" "$debug_before"
        xs_note "ok: [$shown_keys] → Orca has seen the focus on ${wanted#\~}"
    elif XS_TIMEOUT=$patience rs_wait_for _heard_in_order "$before" "$wanted"; then
        xs_note "ok: [$shown_keys] → $wanted"
    else
        echo "FAIL: [$shown_keys] should say \"$wanted\"; $(cat "$XS_WORK/last-try")" >&2
        failures=$((failures + 1))
    fi
    if ((braille_row < ${#brailled[@]})) && [[ $(trim "${brailled[braille_row]%%|*}") == "$keys" ]]; then
        shown=$(trim "${brailled[braille_row]#*|}")
        braille_row=$((braille_row + 1))
        if XS_TIMEOUT=$patience rs_wait_for _brailled_in_order "$debug_before" "$shown"; then
            xs_note "ok: [$shown_keys] → braille $shown"
        else
            echo "FAIL: [$shown_keys] should braille \"$shown\"; $(cat "$XS_WORK/last-try")" >&2
            failures=$((failures + 1))
        fi
    fi
    XS_TIMEOUT=$patience rs_wait_until_quiet
done
((braille_row == ${#brailled[@]})) || {
    echo "FAIL: no step has the keys of braille row \"${brailled[braille_row]}\" where it stands" >&2
    failures=$((failures + 1))
}

# The clock is read when asked for (t) and in the success message, never by
# itself: no other spoken line gives minutes and seconds.
clock_lines=$(rs_spoken_since 0 | grep -c "[0-9]$minutes_word [0-9]*$seconds_word" || true)
((clock_lines <= 2)) || { echo "FAIL: the clock was read $clock_lines times, asked for twice" >&2; failures=$((failures + 1)); }
# News comes without Orca's "通知" (notification) before it: the game's
# notifications lie in a status bar.
notified=$(rs_spoken_since 0 | grep -c '^通知' || true)
((notified == 0)) || { echo "FAIL: \"通知\" was said $notified times" >&2; failures=$((failures + 1)); }

xs_shot
xs_save_window "$XS_NAME-final.png"
echo "---- what Orca said ----"
rs_spoken_since 0
((failures == 0)) || xs_fail "$failures steps were not heard as they should be"
