# shellcheck shell=bash source-path=SCRIPTDIR
# Shared by the end-to-end tests: runs the real game in a private X server and
# lets a test click at and look at its window. Source this file, then call
#   xs_start_game /path/to/torvenka
# All coordinates are pixels relative to the window's inner area, as in the
# layout tables.

set -euo pipefail

# The window's title, size and the places of its controls, checked against the real window by tst_windowplaces.
# shellcheck source=window-places
source "$(dirname "${BASH_SOURCE[0]}")/window-places"
readonly XS_TITLE=$window_title
XS_TIMEOUT=${XS_TIMEOUT:-20}   # seconds any single wait may take
XS_NAME=$(basename "$0" .sh)   # names the screenshots a test leaves behind
XS_WORK=$(mktemp -d "${TMPDIR:-/tmp}/torvenka-e2e.XXXXXX")
XS_SHOT="$XS_WORK/shot.miff"   # the latest screenshot, of the window's inner area
XS_SCREEN=${XS_SCREEN:-1280x1024} # the X server's screen size
XS_LANG=${XS_LANG:-ja_JP.UTF-8}   # the game's locale: our players'
XS_XVFB_PID='' XS_GAME_PID='' XS_WIN=''
XS_DAEMON_PIDS=()                  # window manager, compositor, sound server
XS_WIN_X=0 XS_WIN_Y=0 XS_WIN_W=0 XS_WIN_H=0 # the inner area on the screen
# No sound from the game reaches this machine's own sound server or
# devices: a test that listens starts a sound server of its own.
export CANBERRA_DRIVER=pulse PULSE_SERVER="unix:$XS_WORK/no-sound-server"

_xs_stop() {
    if [[ -n $1 ]] && kill -0 "$1" 2>/dev/null; then
        kill "$1" 2>/dev/null || true
        kill -CONT "$1" 2>/dev/null || true # a stopped daemon handles the TERM
        wait "$1" 2>/dev/null || true
    fi
}

# Stops the game, then whatever else a test started, last started first,
# then the X server; runs however the test ends.
xs_cleanup() {
    local i
    _xs_stop "$XS_GAME_PID"
    for ((i = ${#XS_DAEMON_PIDS[@]} - 1; i >= 0; i--)); do
        _xs_stop "${XS_DAEMON_PIDS[i]}"
    done
    _xs_stop "$XS_XVFB_PID"
    rm -rf "$XS_WORK"
}
trap xs_cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

xs_note() { echo "-- $*"; }

# Stops the test, leaving a picture of the window (if there is one) behind.
xs_fail() {
    echo "FAIL: $*" >&2
    if [[ -n $XS_WIN ]] && xs_shot 2>/dev/null; then
        xs_save_window "$XS_NAME-failure.png" >&2
    fi
    if [[ -s $XS_WORK/game.log ]]; then
        echo "---- game output ----" >&2
        cat "$XS_WORK/game.log" >&2
    fi
    exit 1
}

# Runs "$@" until it succeeds; fails the test with description $1 after
# XS_TIMEOUT seconds, or at once if "$@" returns 2. What "$@" said on its last
# try goes with the failure.
xs_wait_until() {
    local what=$1; shift
    local deadline=$((SECONDS + XS_TIMEOUT)) rc
    while :; do
        rc=0
        "$@" >"$XS_WORK/last-try" 2>&1 || rc=$?
        ((rc == 0)) && return 0
        if ((rc == 2 || SECONDS >= deadline)); then
            xs_fail "$what -- last try: $(tr '\n' ' ' <"$XS_WORK/last-try")"
        fi
        sleep 0.1
    done
}

# As xs_wait_until, but takes a fresh screenshot before every try, so "$@"
# can look at the screen.
xs_expect() {
    local what=$1; shift
    xs_wait_until "$what" _xs_shot_then "$@"
    xs_note "ok: $what"
}
_xs_shot_then() { xs_shot && "$@"; }

# ---- the X server and the game ----

_xs_display_ready() {
    kill -0 "$XS_XVFB_PID" 2>/dev/null || { cat "$XS_WORK/xvfb.log"; return 2; }
    grep -qx '[0-9]\+' "$XS_WORK/display"
}

# Starts Xvfb on whatever display number is free and points DISPLAY at it.
xs_start_x() {
    : >"$XS_WORK/display"
    Xvfb -displayfd 3 -screen 0 "${XS_SCREEN}x24" -nolisten tcp -noreset \
        3>"$XS_WORK/display" >"$XS_WORK/xvfb.log" 2>&1 &
    XS_XVFB_PID=$!
    xs_wait_until "X server starts" _xs_display_ready
    DISPLAY=":$(<"$XS_WORK/display")"
    export DISPLAY
    xs_note "X server on $DISPLAY"
}

_xs_wm_ready() {
    kill -0 "$1" 2>/dev/null || { cat "$XS_WORK/wm.log"; return 2; }
    xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'
}

# Starts openbox, a window manager that puts windows where they ask to go,
# on the X server, and waits until it manages the screen.
xs_start_window_manager() {
    # The first key xdotool types moves the X server's keyboard over to the
    # XTEST device, and every client hears that the keyboard map changed:
    # openbox then lets go of its key bindings and takes them anew, and a
    # key arriving between the two (the F4 of Alt+F4) goes past it to the
    # window. Typed before openbox starts, that change is already over.
    xdotool key shift
    openbox --sm-disable >"$XS_WORK/wm.log" 2>&1 &
    xs_track $!
    xs_wait_until "the window manager starts" _xs_wm_ready $!
    xs_note "openbox manages $DISPLAY"
}

# Starts the X server (unless xs_start_x already did) and the game in it,
# and waits for the game's window.
xs_start_game() {
    local exe=${1:?usage: xs_start_game /path/to/torvenka}
    [[ -f $exe && -x $exe ]] || xs_fail "no program at $exe"
    exe=$(realpath "$exe")
    [[ -n $XS_XVFB_PID ]] || xs_start_x
    # A private runtime dir keeps Qt from complaining about a missing one;
    # the game must come up on this X server at scale 1, whatever the caller's
    # environment says.
    [[ -d $XS_WORK/runtime ]] || mkdir -m 700 "$XS_WORK/runtime"
    env -u WAYLAND_DISPLAY -u QT_SCALE_FACTOR -u QT_SCREEN_SCALE_FACTORS \
        -u QT_ENABLE_HIGHDPI_SCALING -u QT_STYLE_OVERRIDE -u LANGUAGE \
        XDG_RUNTIME_DIR="$XS_WORK/runtime" QT_QPA_PLATFORM=xcb \
        LANG="$XS_LANG" LC_ALL="$XS_LANG" \
        "$exe" >"$XS_WORK/game.log" 2>&1 &
    XS_GAME_PID=$!
    xs_wait_until "a window titled \"$XS_TITLE\" appears" _xs_find_window
    xs_locate_window
    xs_note "window $XS_WIN, ${XS_WIN_W}x$XS_WIN_H at $XS_WIN_X,$XS_WIN_Y"
}

# Closes the game, so that another can start on the same X server.
xs_stop_game() {
    _xs_stop "$XS_GAME_PID"
    XS_GAME_PID='' XS_WIN=''
}

_xs_game_ended() {
    ! kill -0 "$XS_GAME_PID" 2>/dev/null || { echo "the game still runs"; return 1; }
}

# Call right after what should end the game, described by $2: the game must
# end within $1 seconds, with exit status 0.
xs_expect_game_ends() {
    local within=$1 after=$2 since status=0 took
    since=$(date +%s%N)
    xs_wait_until "the game ends after $after" _xs_game_ended
    took=$((($(date +%s%N) - since) / 1000000))
    wait "$XS_GAME_PID" || status=$?
    XS_GAME_PID='' XS_WIN=''
    ((took <= within * 1000)) || xs_fail "the game ended $took ms after $after, wanted within $within s"
    xs_note "ok: the game ended $took ms after $after"
    ((status == 0)) || xs_fail "the game ended with status $status"
    xs_note "ok: with exit status 0"
}

# Writes to file $1 a fontconfig configuration of this machine's fonts less
# those whose files match the globs $2...; the game started with
# FONTCONFIG_FILE=$1 sees only the rest.
xs_font_config() {
    local out=$1 glob; shift
    for glob in "$@"; do printf '      <glob>%s</glob>\n' "$glob"; done >"$XS_WORK/hidden-fonts"
    sed -e "/@HIDDEN_FONTS@/{r $XS_WORK/hidden-fonts" -e 'd}' \
        "$(dirname "${BASH_SOURCE[0]}")/../../fonts/fontset.conf.in" >"$out"
}

# Reads where the window's inner area is on the screen now (after a window
# manager moved it, say).
xs_locate_window() {
    read -r XS_WIN_X XS_WIN_Y XS_WIN_W XS_WIN_H < <(xs_window_info | awk -F': +' '
        /Absolute upper-left X/ { x = $2 } /Absolute upper-left Y/ { y = $2 }
        /^ *Width:/ { w = $2 } /^ *Height:/ { h = $2 }
        END { print x, y, w, h }')
}

# Finds a viewable window with exactly the game's title; sets XS_WIN.
_xs_find_window() {
    kill -0 "$XS_GAME_PID" 2>/dev/null || { echo "the game exited"; return 2; }
    local id name
    for id in $(xdotool search --onlyvisible --name '.' 2>/dev/null); do
        name=$(xdotool getwindowname "$id")
        if [[ $name == "$XS_TITLE" ]]; then
            XS_WIN=$id
            return 0
        fi
        echo "saw window \"$name\""
    done
    return 1
}

xs_window_info() { xwininfo -id "$XS_WIN"; }

# The window with its frame, as "x y w h" on the screen: the window
# manager's frame around it, or the window itself when it has none.
xs_frame_geometry() {
    local id=$XS_WIN parent root
    root=$(xwininfo -root | awk '/Window id:/ { print $4 }')
    while parent=$(xwininfo -tree -id "$id" | awk '/Parent window id:/ { print $4 }') &&
        [[ $parent != "$root" ]]; do
        id=$parent
    done
    xwininfo -id "$id" | awk -F': +' '
        /Absolute upper-left X/ { x = $2 } /Absolute upper-left Y/ { y = $2 }
        /^ *Width:/ { w = $2 } /^ *Height:/ { h = $2 }
        END { print x, y, w, h }'
}

# The window's inner size as WIDTHxHEIGHT.
xs_window_size() {
    xs_window_info | awk -F': +' '/^ *Width:/ { w = $2 } /^ *Height:/ { h = $2 }
        END { print w "x" h }'
}

# Remembers a program the test started in the background (a window
# manager, a compositor, a sound server), to stop it when the test ends.
xs_track() { XS_DAEMON_PIDS+=("$1"); }

# ---- input ----

# Left click at x, y of the window; then the pointer goes to
# XS_POINTER_REST ("x y" on the screen) if set, for a screen whose pictures
# include the pointer.
XS_POINTER_REST=''
xs_click() {
    xdotool mousemove $((XS_WIN_X + $1)) $((XS_WIN_Y + $2)) click 1
    if [[ -n $XS_POINTER_REST ]]; then xdotool mousemove "${XS_POINTER_REST% *}" "${XS_POINTER_REST#* }"; fi
}

# ---- looking at the screen ----

# Takes a screenshot of the screen, as a person would see it, cut down to the
# window's inner area.
xs_shot() {
    import -window root -crop "${XS_WIN_W}x$XS_WIN_H+$XS_WIN_X+$XS_WIN_Y" +repage "$XS_SHOT"
}

# Keeps the latest screenshot as (PNG) file $1.
xs_save_window() {
    convert "$XS_SHOT" "$1"
    echo "screenshot: $(realpath "$1")"
}

# Paints black, in picture file $1, the rectangles that follow as x y w h
# (what may change between two pictures of the same window: the clock, a
# blinking text cursor).
xs_mask() {
    local file=$1 draws=()
    shift
    while (($# >= 4)); do
        draws+=(-draw "rectangle $1,$2 $(($1 + $3 - 1)),$(($2 + $4 - 1))")
        shift 4
    done
    mogrify -fill black "${draws[@]}" "$file"
}

# Compares picture $2 with picture $1, pixel for pixel, and says so as step
# $4; where they differ, it fails and leaves the differing pixels, in red,
# in picture $3.
xs_same_picture() {
    local differ
    differ=$(compare -metric AE "$1" "$2" "$3" 2>&1) || true
    if [[ $differ == 0 ]]; then
        rm -f "$3"
        xs_note "ok: $4: the same picture"
        return 0
    fi
    echo "FAIL: $4: $differ pixels differ from $1; see $2 and $3" >&2
    return 1
}

# Writes the rectangle x y w h of the latest screenshot to stdout as MIFF,
# for further measuring.
_xs_crop() {
    convert "$XS_SHOT" -crop "${3}x$4+$1+$2" +repage miff:-
}

# Mean colour of the rectangle x y w h as "R G B", 0 to 255.
xs_mean_rgb() {
    _xs_crop "$@" | convert miff:- \
        -format '%[fx:round(255*mean.r)] %[fx:round(255*mean.g)] %[fx:round(255*mean.b)]' info:
}

# Percentage of pixels in x y w h darker than 30% grey (ink).
xs_dark_percent() {
    _xs_crop "$@" | convert miff:- -colorspace Gray -threshold 30% -negate \
        -format '%[fx:100*mean]' info:
}

# Percentage of pixels in x y w h lighter than 90% grey (paper).
xs_light_percent() {
    _xs_crop "$@" | convert miff:- -colorspace Gray -threshold 90% -format '%[fx:100*mean]' info:
}

# A fingerprint of the exact pixels of x y w h.
xs_region_sum() {
    _xs_crop "$@" | convert miff:- -depth 8 rgb:- | md5sum | cut -d' ' -f1
}

# ---- checks, for xs_expect: each says what it saw when it fails ----

# The rectangle x y w h has mean colour R G B, each within 4.
xs_is_colour() {
    local r g b
    read -r r g b < <(xs_mean_rgb "$1" "$2" "$3" "$4")
    echo "mean colour is $r,$g,$b, wanted $5,$6,$7"
    awk -v r="$r" -v g="$g" -v b="$b" -v R="$5" -v G="$6" -v B="$7" 'function d(a, c) { return a > c ? a - c : c - a }
        BEGIN { exit !(d(r, R) <= 4 && d(g, G) <= 4 && d(b, B) <= 4) }'
}

# The rectangle x y w h shows dark ink (more than 3%) on mostly white paper.
xs_is_ink_on_white() {
    local dark light
    dark=$(xs_dark_percent "$@")
    light=$(xs_light_percent "$@")
    echo "${dark}% dark and ${light}% light pixels, wanted over 3% and over 50%"
    awk -v d="$dark" -v l="$light" 'BEGIN { exit !(d > 3 && l > 50) }'
}

# The rectangle x y w h has some dark ink (more than 1%), e.g. text.
xs_has_ink() {
    local dark
    dark=$(xs_dark_percent "$@")
    echo "${dark}% dark pixels, wanted over 1%"
    awk -v d="$dark" 'BEGIN { exit !(d > 1) }'
}

# The rectangle x y w h is not one flat colour (it shows text or lines).
xs_has_detail() {
    local spread
    spread=$(_xs_crop "$@" | convert miff:- -colorspace Gray -format '%[fx:100*standard_deviation]' info:)
    echo "grey spread ${spread}%, wanted over 2%"
    awk -v s="$spread" 'BEGIN { exit !(s > 2) }'
}

# The rectangle x y w h no longer has the fingerprint $5.
xs_differs_from() {
    [[ $(xs_region_sum "$1" "$2" "$3" "$4") != "$5" ]] || { echo "it still looks the same"; return 1; }
}

# The rectangle x y w h looks exactly like the one of the same size at the
# next two arguments (any further ones are ignored).
xs_same_as() {
    [[ $(xs_region_sum "$1" "$2" "$3" "$4") == $(xs_region_sum "$5" "$6" "$3" "$4") ]] ||
        { echo "they differ"; return 1; }
}

# ---- where things are in the window (pixels, from window-places) ----

# Rectangles are "x y w h" strings, left unquoted so they split into four
# arguments. Buttons are given by their centres, where a click goes; the text
# boxes by their insides, clear of their 3-pixel sunken frames; the message
# label by its inside, clear of its edge.
_xs_centre() { echo $(($1 + $3 / 2)) $(($2 + $4 / 2)); }
_xs_inside() { echo $(($1 + $5)) $(($2 + $5)) $(($3 - 2 * $5)) $(($4 - 2 * $5)); }
# shellcheck disable=SC2206 # the lists split into numbers on purpose
readonly XS_CELL_LEFTS=($cell_lefts) XS_CELL_TOPS=($cell_tops) \
    XS_PALETTE_LEFTS=($palette_lefts)
# shellcheck disable=SC2086
XS_WINDOW_SIZE=${window_size/ /x} \
    XS_SET_UP_BUTTON=$(_xs_centre $set_up_button) \
    XS_ANSWER_BUTTON=$(_xs_centre $answer_button) \
    XS_STEP_UP_BUTTON=$(_xs_centre $step_up_button) \
    XS_STEP_DOWN_BUTTON=$(_xs_centre $step_down_button) \
    XS_NUMBER_BOX=$(_xs_inside $number_box 3) \
    XS_MISTAKES_BOX=$(_xs_inside $mistakes_box 3) \
    XS_TIME_BOX=$(_xs_inside $time_box 3) \
    XS_MESSAGE_LABEL=$(_xs_inside $message_label 4)
# shellcheck disable=SC2034 # the tests use these
readonly XS_WINDOW_SIZE XS_SET_UP_BUTTON XS_ANSWER_BUTTON XS_STEP_UP_BUTTON \
    XS_STEP_DOWN_BUTTON XS_NUMBER_BOX XS_MISTAKES_BOX XS_TIME_BOX XS_MESSAGE_LABEL

# The inside of a picture box (cell, palette box or swatch) at left $1, top
# $2, $3 pixels square, clear of its 2-pixel sunken border, as "x y w h".
_xs_inside_box() { _xs_inside "$1" "$2" "$3" "$3" 2; }

# Board cell $1 (0 to 80, row by row).
xs_cell() { _xs_inside_box "${XS_CELL_LEFTS[$1 % 9]}" "${XS_CELL_TOPS[$1 / 9]}" "$cell_size"; }

# Palette box $1 (0 to 8 for the symbols, 9 for the swatch).
xs_palette() {
    if (($1 == 9)); then
        # shellcheck disable=SC2086
        _xs_inside $swatch 2
    else
        _xs_inside_box "${XS_PALETTE_LEFTS[$1]}" "$palette_top" "$palette_size"
    fi
}

# Left click in the middle of the rectangle x y w h.
# shellcheck disable=SC2046 # the centre splits into x and y
xs_click_box() { xs_click $(_xs_centre "$@"); }
