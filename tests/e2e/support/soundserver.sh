# shellcheck shell=bash
# Shared by the end-to-end tests that listen: a private PulseAudio whose only
# output is a null sink, and a recording of what goes into it. Source after
# xsession.sh, then call ss_start_sound_server before xs_start_game, so the
# game plays into it.

SS_DIR="$XS_WORK/pulse"
SS_RECORDING="$SS_DIR/heard.raw" # 16-bit mono samples at 8000 Hz
readonly SS_RATE=8000

_ss_server_ready() {
    kill -0 "$SS_PID" 2>/dev/null || { cat "$SS_DIR/pulseaudio.log"; return 2; }
    pactl list short sinks | grep -q '^[0-9]*[[:space:]]listen[[:space:]]'
}

# Starts PulseAudio with a null sink named "listen" on a socket of its own,
# and points the game and the tools at it.
ss_start_sound_server() {
    mkdir -p "$SS_DIR"
    mkdir -m 700 "$SS_DIR/runtime"
    # -n: no configuration of this machine, only the two modules given.
    HOME="$SS_DIR" XDG_RUNTIME_DIR="$SS_DIR/runtime" \
        pulseaudio -n --daemonize=no --use-pid-file=no --exit-idle-time=-1 \
        --log-target=stderr \
        --load="module-null-sink sink_name=listen" \
        --load="module-native-protocol-unix socket=$SS_DIR/native auth-anonymous=1" \
        >"$SS_DIR/pulseaudio.log" 2>&1 &
    SS_PID=$!
    xs_track "$SS_PID"
    export PULSE_SERVER="unix:$SS_DIR/native"
    xs_wait_until "the sound server starts" _ss_server_ready
    xs_note "sound server on $PULSE_SERVER"
}

# Records everything played into the null sink from now on.
ss_start_recording() {
    : >"$SS_RECORDING"
    parec --device=listen.monitor --raw --format=s16le --channels=1 --rate=$SS_RATE \
        --latency-msec=20 >"$SS_RECORDING" 2>"$SS_DIR/parec.log" &
    xs_track $!
}

# How many bytes have been recorded so far.
ss_recorded_bytes() { stat -c %s "$SS_RECORDING"; }

# The loudest sample (0 to 32768) recorded after byte $1.
ss_loudest_after() {
    tail -c +$(($1 + 1)) "$SS_RECORDING" | od -An -v -td2 -w2 |
        awk 'function abs(v) { return v < 0 ? -v : v }
             { if (abs($1) > max) max = abs($1) } END { print max + 0 }'
}

# How many samples after byte $1 the first one louder than 1/30 of full
# scale comes; nothing if none is.
ss_first_loud_after() {
    tail -c +$(($1 + 1)) "$SS_RECORDING" | od -An -v -td2 -w2 |
        awk '$1 > 1000 || $1 < -1000 { print NR - 1; exit }'
}

# Nothing louder than 1/30 of full scale in the last $1 seconds recorded.
ss_silent_for() {
    local span bytes
    span=$(awk -v s="$1" -v r=$SS_RATE 'BEGIN { print 2 * int(s * r) }')
    bytes=$(ss_recorded_bytes)
    ((span <= bytes)) && ! ss_heard_after $(((bytes - span) & ~1))
}

# At least $1 seconds have been recorded after byte $2.
ss_has_recorded() {
    local bytes=$(($(ss_recorded_bytes) - $2)) wanted
    wanted=$(awk -v s="$1" -v r=$SS_RATE 'BEGIN { print int(2 * s * r) }')
    echo "recorded $bytes bytes, wanted $wanted"
    ((bytes >= wanted))
}

# Something louder than 1/30 of full scale was recorded after byte $1.
ss_heard_after() {
    local loudest
    loudest=$(ss_loudest_after "$1")
    echo "loudest sample $loudest, wanted over 1000"
    ((loudest > 1000))
}

# No sound plays into the sound server: every stream asked for has ended.
ss_nothing_playing() {
    local streams
    streams=$(pactl list short sink-inputs)
    echo "playing: ${streams:-nothing}"
    [[ -z $streams ]]
}

# Stops the sound server as a hung one would be: connections stay open and
# nothing answers. xs_cleanup resumes it to end it.
ss_stall_sound_server() {
    kill -STOP "$SS_PID"
    xs_note "sound server stopped (SIGSTOP)"
}

ss_resume_sound_server() {
    kill -CONT "$SS_PID"
    xs_note "sound server resumed (SIGCONT)"
}
