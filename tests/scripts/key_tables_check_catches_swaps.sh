#!/usr/bin/env bash
# The key table check fails, naming the document, where a document's row
# names two keys in each other's place (R and C, which read the row and the
# column) or gives a key another's row (E and W), each planted in a copy of
# the documents; the copy as it is passes.
#   key_tables_check_catches_swaps.sh CHECK KEYTABLE_LINES SOURCE_ROOT
set -euo pipefail
check=$1 lines=$2 root=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

copy() {
  rm -rf "$work/tree" && mkdir -p "$work/tree/packaging"
  cp "$root/README.md" "$work/tree/"
  cp "$root"/packaging/torvenka.6.in "$root"/packaging/torvenka.ja.6.in "$work/tree/packaging/"
}

# Edits FILE of a fresh copy by the sed script EDIT, and expects the check
# to fail naming FILE.
expect_fault() {
  local file=$1 edit=$2
  copy
  sed -i "$edit" "$work/tree/$file"
  if cmp -s "$root/$file" "$work/tree/$file"; then
    echo "FAIL: \"$edit\" changed nothing in $file"
    exit 1
  fi
  if output=$(python3 "$check" "$lines" "$work/tree"); then
    echo "FAIL: the check passed with \"$edit\" in $file"
    exit 1
  fi
  if ! grep -q -- "^$file: " <<<"$output"; then
    echo "FAIL: with \"$edit\" in $file the check said:"
    echo "$output"
    exit 1
  fi
  echo "caught: $(grep -m1 -- "^$file: " <<<"$output")"
}

copy
python3 "$check" "$lines" "$work/tree"
expect_fault README.md 's/^| | R \/ C \/ B |/| | C \/ R \/ B |/'
expect_fault README.md 's/^| | E |/| | W |/; s/^| | W | where/| | E | where/'
expect_fault README.md 's/^| | Up \/ Down | ▲/| | Down \/ Up | ▲/'
expect_fault packaging/torvenka.6.in 's/^\.BR R ", " C ", " B$/.BR C ", " R ", " B/'
expect_fault packaging/torvenka.ja.6.in 's/^\.BR R "、" C "、" B$/.BR C "、" R "、" B/'
