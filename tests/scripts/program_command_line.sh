#!/usr/bin/env bash
# The real program's command line, with no display at all: --help and
# --version print and exit 0, anything else (Qt's options too) gets one line
# on standard error and exit status 2, and nothing opens a window. Started
# with no display it can reach, the game says so in one line and exits 1.
#
#   program_command_line.sh <program> <version>
set -uo pipefail
program=$1
version=$2
scratch=$(mktemp -d "${TMPDIR:-/tmp}/torvenka-commandline.XXXXXX") || exit 1
trap 'rm -rf "$scratch"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# Runs the program without any display; a program that tried to open its
# window here would fail or (on -platform offscreen) run until the timeout.
run() { run_with -- "$@"; }

# As run, with the environment variables (NAME=value words) before "--"
# set, and no arguments.
run_with() {
  local variables=()
  while [[ $# -gt 0 && $1 != -- ]]; do variables+=("$1"); shift; done
  [[ ${1:-} == -- ]] && shift
  env -u DISPLAY -u WAYLAND_DISPLAY -u WAYLAND_SOCKET -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE \
    "${variables[@]}" timeout -k 2 10 "$program" "$@" > "$scratch/out" 2> "$scratch/err"
  status=$?
  out=$(cat "$scratch/out"); err=$(cat "$scratch/err")
}

# --help and --version: standard output only, status 0.
run --help
[[ $status -eq 0 ]] || fail "--help: exit status $status, not 0 ($err)"
[[ $out == "Usage: torvenka [--help | --version]"* ]] || fail "--help printed: $out"
[[ -z $err ]] || fail "--help wrote to standard error: $err"

run --version
[[ $status -eq 0 ]] || fail "--version: exit status $status, not 0 ($err)"
[[ $out == "torvenka $version" ]] || fail "--version printed '$out', not 'torvenka $version'"
[[ -z $err ]] || fail "--version wrote to standard error: $err"

# Everything else: one line naming the first argument the game does not
# take, on standard error, status 2. Each row: the word the line must quote,
# then the arguments.
refused=(
  "-qwindowtitle|-qwindowtitle|Hello"
  "-platform|-platform|offscreen"
  "--foo|--foo"
  "puzzle2|puzzle2"
  "extra|--help|extra"
)
for row in "${refused[@]}"; do
  IFS='|' read -r -a fields <<<"$row"
  quoted=${fields[0]}
  args=("${fields[@]:1}")
  run "${args[@]}"
  what="torvenka ${args[*]}"
  [[ $status -eq 2 ]] || fail "$what: exit status $status, not 2"
  [[ -z $out ]] || fail "$what printed on standard output: $out"
  lines=$(wc -l < "$scratch/err")
  [[ $lines -eq 1 ]] || fail "$what: $lines lines on standard error, not one: $err"
  [[ $err == *"'$quoted'"* && $err == *"--help"* ]] || fail "$what: the error line does not name '$quoted': $err"
done

# No display to open the window on: one line that says so, status 1, and
# none of Qt's advice to reinstall. Each row: what is wrong, then the
# environment. Display :99 and up is taken only if its socket is there.
unreachable=99
while [[ -e /tmp/.X11-unix/X$unreachable ]]; do unreachable=$((unreachable + 1)); done
no_display=(
  "no display at all|"
  "an X display that does not answer|DISPLAY=:$unreachable"
  "a Wayland display that does not answer|WAYLAND_DISPLAY=nonexistent XDG_RUNTIME_DIR=$scratch"
  "neither of both|DISPLAY=:$unreachable WAYLAND_DISPLAY=nonexistent XDG_RUNTIME_DIR=$scratch"
  "X11 asked for with only a Wayland display set|QT_QPA_PLATFORM=xcb WAYLAND_DISPLAY=nonexistent"
)
for row in "${no_display[@]}"; do
  IFS='|' read -r what variables <<<"$row"
  # shellcheck disable=SC2086 # the variables split into NAME=value words
  run_with $variables
  [[ $status -eq 1 ]] || fail "$what: exit status $status, not 1 ($err)"
  [[ -z $out ]] || fail "$what printed on standard output: $out"
  lines=$(wc -l < "$scratch/err")
  [[ $lines -eq 1 ]] || fail "$what: $lines lines on standard error, not one: $err"
  [[ $err == "torvenka: no display to open the window on"* ]] || fail "$what: the line does not say there is no display: $err"
  [[ $err != *Reinstalling* ]] || fail "$what: Qt's abort message got through: $err"
done

if [[ $failures -gt 0 ]]; then
  echo "$failures check(s) failed" >&2
  exit 1
fi
echo "ok: --help and --version exit 0; ${#refused[@]} other command lines refused with status 2;" \
  "${#no_display[@]} starts without a display end with one line and status 1"
