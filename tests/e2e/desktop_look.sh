#!/bin/bash
# shellcheck disable=SC2046,SC2086 # rectangles split into x y w h on purpose
# The window keeps its own light look on every desktop: after set-up it is
# the same, pixel for pixel, on a desktop without a theme, under GNOME's dark
# GTK theme and under a GTK desktop font of 24 pt, each handed to Qt by its
# real GTK platform theme, and under KDE's dark colours, its font and
# another style, as Qt's own KDE theme reads them (the clock and the number
# box's text cursor masked). A dark theme once turned the window's ground
# dark grey around colours chosen for a light one, and a large desktop font
# ran ▲ and ▼ past their buttons.
set -euo pipefail
source "$(dirname "$0")/support/xsession.sh"
readonly EXE=${1:?usage: $0 /path/to/torvenka}

compgen -G "/usr/lib/*/qt6/plugins/platformthemes/libqgtk3.so" >/dev/null ||
    xs_fail "Qt's GTK platform theme is not installed (tools/install-dependencies installs it)"

# name|XDG_CURRENT_DESKTOP|its settings file in XDG_CONFIG_HOME|its lines
readonly GTK='GNOME|gtk-3.0/settings.ini|[Settings]'
readonly KDE='KDE|kdeglobals|[General]\nwidgetStyle=Windows'
readonly DESKTOPS=(
    "a desktop without a theme|||"
    "GNOME's dark GTK theme|$GTK\ngtk-theme-name=Adwaita-dark\ngtk-application-prefer-dark-theme=1"
    "a GTK desktop font of 24 pt|$GTK\ngtk-font-name=DejaVu Sans 24"
    "KDE's dark colours, its font and the Windows style|$KDE\nfont=DejaVu Sans,20,-1,5,50,0,0,0,0,0$(
        for group in Window View Button; do
            printf '%s' "\n[Colors:$group]\nBackgroundNormal=49,54,59\nForegroundNormal=239,240,241"
        done)"
)

# The right half of the number box's inside: the text cursor blinks just
# after the centred number, wherever the keyboard is.
read -r x y w h <<<"$XS_NUMBER_BOX"
readonly NUMBER_BOX_CURSOR="$((x + w / 2)) $y $((w - w / 2)) $h"

# Runs the game on the desktop of row $1 and keeps its window after set-up
# as $2.png.
window_after_set_up() {
    local desktop file lines config=$XS_WORK/config-$1
    IFS='|' read -r _ desktop file lines <<<"${DESKTOPS[$1]}"
    mkdir -p "$config"
    if [[ -n $file ]]; then
        mkdir -p "$(dirname "$config/$file")"
        printf '%b\n' "$lines" >"$config/$file"
    fi
    XDG_CURRENT_DESKTOP=$desktop KDE_SESSION_VERSION=5 XDG_CONFIG_HOME=$config xs_start_game "$EXE"
    xs_click $XS_SET_UP_BUTTON # the number box already holds 1
    xs_expect "cell 0 is empty and grey" xs_is_colour $(xs_cell 0) 192 192 192
    xs_expect "the time box shows a time" xs_has_ink $XS_TIME_BOX
    xs_save_window "$2.png" >/dev/null
    xs_stop_game
    xs_mask "$2.png" $XS_TIME_BOX $NUMBER_BOX_CURSOR
}

failures=0
for row in "${!DESKTOPS[@]}"; do
    window_after_set_up "$row" "$XS_NAME-$row"
    xs_same_picture "$XS_NAME-0.png" "$XS_NAME-$row.png" "$XS_NAME-$row-diff.png" "${DESKTOPS[row]%%|*}" ||
        failures=$((failures + 1))
done
((failures == 0)) || exit 1
