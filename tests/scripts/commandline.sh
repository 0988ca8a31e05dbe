#!/usr/bin/env bash
# The real program's command line, with no display at all: --help and
# --version print and exit 0, anything else (Qt's options too) gets one line
# on standard error and exit status 2, and nothing opens a window.
#
#   commandline.sh <program> <version>
set -uo pipefail
program=$1
version=$2
scratch=$(mktemp -d "${TMPDIR:-/tmp}/torvenka-commandline.XXXXXX") || exit 1
trap 'rm -rf "$scratch"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# Runs the program without any display; a program that tried to open its
# window here would fail or (on -platform offscreen) run until the timeout.
run() {
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
    timeout -k 2 10 "$program" "$@" > "$scratch/out" 2> "$scratch/err"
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

if [[ $failures -gt 0 ]]; then
  echo "$failures check(s) failed" >&2
  exit 1
fi
echo "ok: --help and --version exit 0; ${#refused[@]} other command lines refused with status 2"
