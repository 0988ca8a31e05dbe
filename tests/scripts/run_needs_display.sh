#!/usr/bin/env bash
# ./run on a machine without a display explains itself instead of letting
# Qt abort, and fails.
set -uo pipefail
root=$1
output=$(env -u DISPLAY -u WAYLAND_DISPLAY "$root/run" 2>&1)
status=$?
if [[ $status -eq 0 ]]; then
  echo "./run without a display exited 0"; exit 1
fi
if [[ $(printf '%s\n' "$output" | wc -l) -ne 1 || "$output" != *"display"* ]]; then
  echo "expected one line about the display, got:"; printf '%s\n' "$output"; exit 1
fi
echo "ok: $output"
