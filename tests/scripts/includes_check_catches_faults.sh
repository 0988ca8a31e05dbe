#!/usr/bin/env bash
# The include check fails, naming the file, on an include that reaches up
# into a higher room and on two files that include each other, each planted
# in a copy of the rooms.
#   includes_check_catches_faults.sh CHECK SOURCE_ROOT FOLDER=BENEATH...
set -euo pipefail
check=$1 root=$2
shift 2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Copies the rooms, plants one line in FILE, and expects the check to fail
# with a line matching WHAT.
expect_fault() {
  local file=$1 line=$2 what=$3
  rm -rf "$work/tree" && mkdir "$work/tree"
  for folder in $(printf '%s\n' "${rooms[@]%%=*}" | sort -u); do
    cp -r "$root/$folder" "$work/tree/"
  done
  printf '%s\n' "$line" >>"$work/tree/$file"
  if output=$(python3 "$check" "$work/tree" "${rooms[@]}"); then
    echo "FAIL: the check passed with \"$line\" planted in $file"
    exit 1
  fi
  if ! grep -q -- "$what" <<<"$output"; then
    echo "FAIL: with \"$line\" planted in $file the check said:"
    echo "$output"
    exit 1
  fi
  echo "caught: $(grep -- "$what" <<<"$output")"
}

rooms=("$@")
# The tree as it is passes.
python3 "$check" "$root" "${rooms[@]}"
expect_fault game/game.h '#include "window/gamewindow.h"' 'game/game.h:.* includes window/gamewindow.h, but game/ lies beneath window/'
expect_fault speech/spokennews.h '#include "speech/spokennames.h"' 'speech/spokennames and speech/spokennews include each other'
