#!/usr/bin/env bash
# A newcomer's first ./run builds the game and what it needs, no test and
# no benchmark: ./run into a fresh build folder, started with --version so
# that no window opens, must build and start the program and leave nothing
# compiled for tests/ or bench/. It installs nothing: where a package ./run
# would install is missing, it fails and names it.
#   run_builds_only_the_game.sh SOURCE_FOLDER
set -euo pipefail
root=$1
work=$(mktemp -d "${TMPDIR:-/tmp}/torvenka-run.XXXXXX")
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# ./run asks for a display before anything else; --version needs none.
output=$(DISPLAY=:no-display TORVENKA_NO_INSTALL=1 TORVENKA_BUILD_DIR="$work/build" "$root/run" --version 2>&1) ||
  fail "./run failed:"$'\n'"$output"
last=$(tail -n 1 <<<"$output")
[[ $last == "torvenka "* ]] || fail "./run did not start the game it built; it said:"$'\n'"$output"

# Every target that compiled or linked anything has a folder of objects.
built=$(cd "$work/build" && find . -path '*/CMakeFiles/*.dir/*' -name '*.o' |
          sed -E 's|^\./(.*)CMakeFiles/([^/]+)\.dir/.*|\1\2|' | sort -u)
echo "built: $(tr '\n' ' ' <<<"$built")"
unwanted=$(grep -E '^(tests|bench)/|^tools/torvenka-imagegen$' <<<"$built" || true)
[[ -z $unwanted ]] || fail "./run built targets the game does not need: $(tr '\n' ' ' <<<"$unwanted")"
echo "ok: ./run built the game ($last) and no test or benchmark"
