#!/bin/bash
# Any program on the desktop's accessibility bus may call the game's
# objects: bad calls among them must neither crash, freeze nor write into
# the game, and the tree it answers with must be true. Run under
# dbus-run-session: each row of support/bus_calls.py's table runs on a
# fresh game on the real bus, as a screen reader finds it; first, a client
# asks the game for all its properties from the moment it joins the bus;
# last, the registry, then the bus and the registry, start again under a
# running game, which a reader must then find again.
#   bus_calls.sh /path/to/torvenka [--app NAME]
# (--app: the name another program under test has on the bus.)
set -euo pipefail
source "$(dirname "$0")/support/xsession.sh"
source "$(dirname "$0")/support/readersession.sh"
[[ -n ${DBUS_SESSION_BUS_ADDRESS:-} ]] || xs_fail "run me under dbus-run-session"
program=${1:?usage: $0 /path/to/torvenka [--app NAME]}
shift
helper=(/usr/bin/python3 "$(dirname "$0")/support/bus_calls.py")
restart=(/usr/bin/python3 "$(dirname "$0")/support/bus_restart.py")

xs_start_x
rs_start_accessibility_bus
# What a screen reader asks of every program when it starts.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
# A call that makes the game allocate without end must not take this
# machine's memory with it, nor a crash leave a core behind.
ulimit -S -v 4000000 -c 0

failed=()
# The client is on the bus before the game starts.
race_ready=$XS_WORK/race-ready
"${helper[@]}" --from-before-start "$program" --ready "$race_ready" &
race=$!
xs_wait_until "the racing client joins the accessibility bus" test -e "$race_ready"
xs_start_game "$program"
if ! wait "$race"; then
    failed+=("Properties.GetAll on the application from before it starts")
fi
xs_stop_game

mapfile -t rows < <("${helper[@]}" --rows)
for i in "${!rows[@]}"; do
    xs_start_game "$program"
    xdotool windowfocus --sync "$XS_WIN"
    if ! "${helper[@]}" --row "$i" --pid "$XS_GAME_PID" "$@"; then
        failed+=("${rows[i]}")
        if ! kill -0 "$XS_GAME_PID" 2>/dev/null; then
            status=0
            wait "$XS_GAME_PID" || status=$?
            echo "     the game ended with status $status: $(tail -n 2 "$XS_WORK/game.log" | tr '\n' ' ')"
        fi
    fi
    xs_stop_game
done

xs_start_game "$program"
"${restart[@]}" --registry "$XS_GAME_PID" || failed+=("the game found again after the registry starts again")
rs_restart_accessibility_bus
"${restart[@]}" --listed "$XS_GAME_PID" || failed+=("the game found again after the bus starts again")
xs_stop_game

all=$((${#rows[@]} + 3))
((${#failed[@]} == 0)) || xs_fail "${#failed[@]} of $all rows failed: $(printf '\n  %s' "${failed[@]}")"
xs_note "ok: all $all rows"
