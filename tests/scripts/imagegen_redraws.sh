#!/usr/bin/env bash
# Draws every picture anew with tools/imagegen into a scratch folder and
# checks that the result is exactly what images/ keeps: no picture missing,
# none extra, none different.
#   imagegen_redraws.sh IMAGEGEN IMAGES_FOLDER ICON_SIZE...
set -euo pipefail
imagegen=$1 kept=$2
shift 2
work=$(mktemp -d "${TMPDIR:-/tmp}/torvenka-imagegen.XXXXXX")
trap 'rm -rf "$work"' EXIT

QT_QPA_PLATFORM=offscreen "$imagegen" "$work" "$@" >/dev/null
drawn=$(cd "$work" && find . -name '*.png' | sort)
expected=$(cd "$kept" && find . -name '*.png' | sort)
if [[ $drawn != "$expected" ]]; then
    echo "FAIL: the generator draws other files than images/ keeps:" >&2
    diff <(echo "$expected") <(echo "$drawn") >&2 || true
    exit 1
fi
status=0
for f in $drawn; do
    cmp -s "$work/$f" "$kept/$f" || { echo "FAIL: ${f#./} differs from the kept picture" >&2; status=1; }
done
((status == 0)) && echo "all $(wc -w <<<"$drawn") pictures redrawn identically"
exit $status
