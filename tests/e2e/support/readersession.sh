# shellcheck shell=bash
# Shared by the end-to-end tests that listen to a screen reader: Debian's own
# Orca on the accessibility bus, speaking through speech-dispatcher and
# espeak-ng into the private sound server of soundserver.sh. Source after
# xsession.sh and soundserver.sh and run under dbus-run-session; then
#   ss_start_sound_server; xs_start_x; xs_start_window_manager
#   rs_start_accessibility_bus; rs_start_speech; rs_start_orca
#   rs_restart_accessibility_bus: the launcher, its bus and the registry
#   ended and started again
# Orca's debug file keeps every line it speaks ("SPEECH OUTPUT: '...'");
# rs_spoken_since reads them.

RS_DIR="$XS_WORK/reader"
RS_DEBUG="$RS_DIR/orca-debug.out"
RS_QUIET=${RS_QUIET:-1.5} # seconds without a new spoken line that count as quiet
mkdir -p "$RS_DIR"

_rs_name_owned() {
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner "string:$1" | grep -q 'boolean true'
}

# The accessibility bus of the desktop (at-spi's bus launcher, which starts
# the registry), on the session bus.
rs_start_accessibility_bus() {
    [[ -n ${DBUS_SESSION_BUS_ADDRESS:-} ]] || xs_fail "run me under dbus-run-session"
    # Its settings in memory only: whether a reader turned accessibility on
    # is stored in the desktop's settings, and would otherwise be kept for
    # the next test (and every program of this user) to find.
    GSETTINGS_BACKEND=memory /usr/libexec/at-spi-bus-launcher --launch-immediately \
        >>"$RS_DIR/at-spi.log" 2>&1 &
    RS_BUS_PID=$!
    xs_track $RS_BUS_PID
    xs_wait_until "the accessibility bus starts" _rs_name_owned org.a11y.Bus
    xs_note "accessibility bus up"
}

_rs_name_free() { ! _rs_name_owned "$1"; }

# The launcher takes its bus, and the registry on it, with it as it ends.
rs_restart_accessibility_bus() {
    _xs_stop "$RS_BUS_PID"
    xs_wait_until "the accessibility bus ends" _rs_name_free org.a11y.Bus
    rs_start_accessibility_bus
}

_rs_speech_ready() {
    kill -0 "$1" 2>/dev/null || { cat "$RS_DIR/speechd/"*.log 2>/dev/null; return 2; }
    [[ -S $RS_DIR/speechd.sock ]]
}

# speech-dispatcher on a socket of its own, with Debian's configuration
# (espeak-ng), playing into the private sound server; Orca finds it through
# SPEECHD_ADDRESS.
rs_start_speech() {
    [[ -n ${PULSE_SERVER:-} ]] || xs_fail "start the sound server first"
    mkdir -p "$RS_DIR/speechd" && mkdir -m 700 "$RS_DIR/speechd-runtime"
    XDG_RUNTIME_DIR="$RS_DIR/speechd-runtime" HOME="$RS_DIR" \
        speech-dispatcher --run-single --timeout 0 --communication-method unix_socket \
        --socket-path "$RS_DIR/speechd.sock" --pid-file "$RS_DIR/speechd.pid" \
        --log-dir "$RS_DIR/speechd" >"$RS_DIR/speechd.out" 2>&1 &
    xs_track $!
    xs_wait_until "speech-dispatcher starts" _rs_speech_ready $!
    export SPEECHD_ADDRESS="unix_socket:$RS_DIR/speechd.sock"
    xs_note "speech-dispatcher on $RS_DIR/speechd.sock"
}

_rs_orca_ready() {
    kill -0 "$1" 2>/dev/null || { tail -5 "$RS_DIR/orca.log"; return 2; }
    [[ -f $RS_DEBUG ]] && grep -q "$2" "$RS_DEBUG"
}

_rs_orca_heard() {
    kill -0 "$1" 2>/dev/null || { tail -5 "$RS_DIR/orca.log"; return 2; }
    ss_heard_after 0
}

# Orca, as a Japanese player runs it: its own settings (speech on, the
# defaults otherwise) in a private home; its debug file written line by line.
# With without-debug-file, Orca writes none, as a player runs it (its debug
# file slows it down), and has started once its greeting is heard: start
# the sound server's recording first. Orca sometimes hangs as it shuts
# down: when the test ends, it gets 5 seconds, then is killed. With
# RS_PHASES set to a file, Orca adds up the time of each step of its work
# and writes it there on rs_orca_phases_written.
rs_start_orca() {
    local home="$RS_DIR/home" debug=(--debug-file "$RS_DEBUG") timing=()
    [[ ${1:-} == without-debug-file ]] && debug=()
    [[ -n ${RS_PHASES:-} ]] && timing=(--phases "$RS_PHASES")
    mkdir -p "$home/.local/share/orca"
    HOME="$home" XDG_DATA_HOME="$home/.local/share" XDG_CONFIG_HOME="$home/.config" GSETTINGS_BACKEND=memory \
        XDG_RUNTIME_DIR="$RS_DIR/speechd-runtime" LANG=ja_JP.UTF-8 LANGUAGE=ja \
        timeout --kill-after=5 1d \
        /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/orca_line_buffered.py" \
        "${timing[@]}" "${debug[@]}" >"$RS_DIR/orca.log" 2>&1 &
    RS_ORCA_TIMEOUT=$!
    xs_track $!
    if ((${#debug[@]})); then
        xs_wait_until "Orca starts" _rs_orca_ready $! "SPEECH OUTPUT"
    else
        xs_wait_until "Orca greets" _rs_orca_heard $!
    fi
    xs_note "Orca runs"
}

_rs_phases_ended() { [[ -f $RS_PHASES ]] && (($(grep -c '^end$' "$RS_PHASES") > $1)); }

# Has Orca (started with RS_PHASES) write the time of each step of its work
# since the last call, ending in a line "end".
rs_orca_phases_written() {
    local before
    before=$(grep -c '^end$' "$RS_PHASES" 2>/dev/null) || true
    pkill -USR2 -P "$RS_ORCA_TIMEOUT" -f orca_line_buffered
    xs_wait_until "Orca writes its phases" _rs_phases_ended "${before:-0}"
}

# How many lines Orca has spoken so far.
rs_spoken_count() { grep -c "SPEECH OUTPUT: '" "$RS_DEBUG" || true; }

# What Orca spoke after the first $1 spoken lines, one utterance a line
# (without the voice Orca logs after each).
rs_spoken_since() {
    grep "SPEECH OUTPUT: '" "$RS_DEBUG" | tail -n +$(($1 + 1)) |
        sed -e "s/^.*SPEECH OUTPUT: '//" -e "s/' *{[^{}]*}$//" -e "s/'$//"
}

# How many lines Orca's debug file has so far.
rs_debug_lines() { wc -l <"$RS_DEBUG"; }

# What Orca put on the braille display after line $1 of its debug file, one
# line a line ("BRAILLE LINE: '...'", a flashed message included), as it
# writes them with or without a display.
rs_brailled_since() {
    tail -n +$(($1 + 1)) "$RS_DEBUG" | grep "BRAILLE LINE:  '" |
        sed -e "s/^.*BRAILLE LINE:  '//" -e "s/'$//"
}

# Binds Orca's command $1 (an input event handler's name) to Orca+$2 in the
# settings of the Orca that rs_start_orca starts; call it before that.
rs_bind_orca_command() {
    mkdir -p "$RS_DIR/home/.local/share/orca"
    # Orca 43's masks: every non-locking modifier looked at, the Orca key down.
    printf '{"general": {}, "pronunciations": {}, "keybindings": {}, "profiles": {"default": {
        "profile": ["Default", "default"], "keybindings": {"%s": [["%s", "365", "256", "1"]]}}}}\n' \
        "$1" "$2" >"$RS_DIR/home/.local/share/orca/user-settings.conf"
}

# Orca has gone through the focus moving to an object whose name starts
# with $1 (Orca queues events and takes them one by one) after line $2 of
# its debug file: it has caught up with the game that far. grep reads all
# of it rather than stop at the first match (-q): tail, still writing a long
# file after the match, would die of SIGPIPE and fail the pipeline.
rs_has_seen_focus_on() {
    tail -n +$(($2 + 1)) "$RS_DEBUG" |
        grep "EVENT MANAGER: Dequeued object:state-changed:focused \[[^]|]*| $1[] ]" >/dev/null
}

# Runs "$@" until it succeeds, for at most XS_TIMEOUT seconds; unlike
# xs_wait_until, a failure is returned, not the end of the test. What "$@"
# said on its last try is in $XS_WORK/last-try.
rs_wait_for() {
    local deadline=$((SECONDS + XS_TIMEOUT))
    until "$@" >"$XS_WORK/last-try" 2>&1; do
        ((SECONDS < deadline)) || return 1
        sleep 0.1
    done
}

_rs_quiet_since() {
    local count
    count=$(rs_spoken_count)
    if [[ $count != "$_rs_last_count" ]]; then
        _rs_last_count=$count _rs_last_change=$EPOCHREALTIME
    fi
    awk -v now="$EPOCHREALTIME" -v then="$_rs_last_change" -v quiet="$RS_QUIET" -v count="$count" \
        'BEGIN { printf "%d lines spoken, the last %.1fs ago\n", count, now - then; exit !(now - then >= quiet) }'
}

# Orca lags behind fast keys: waits until it has spoken no new line for
# RS_QUIET seconds.
rs_wait_until_quiet() {
    _rs_last_count=$(rs_spoken_count) _rs_last_change=$EPOCHREALTIME
    xs_wait_until "Orca falls quiet" _rs_quiet_since
}
