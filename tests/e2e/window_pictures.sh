#!/bin/bash
# The window draws every step of screens.sh's game exactly, pixel for pixel,
# as the picture tests/e2e/reference/ keeps of it (with what varies between
# runs painted black in both). A step that differs fails, and leaves what
# the window showed and the differing pixels (in red) in this build folder:
# window_pictures/NN-step.png and window_pictures/NN-step-diff.png.
#   window_pictures.sh /path/to/torvenka REFERENCE_FOLDER
set -euo pipefail
source "$(dirname "$0")/support/xsession.sh"
readonly EXE=${1:?usage: $0 /path/to/torvenka REFERENCE_FOLDER}
readonly REFERENCE=${2:?usage: $0 /path/to/torvenka REFERENCE_FOLDER}
readonly SHOTS=window_pictures
rm -rf "$SHOTS"
bash "$(dirname "$0")/screens.sh" "$EXE" "$SHOTS"

kept=$(cd "$REFERENCE" && ls -- *.png)
shot=$(cd "$SHOTS" && ls -- *.png)
failures=0
if [[ $kept != "$shot" ]]; then
    echo "FAIL: the game kept other steps than $REFERENCE holds:" >&2
    diff <(echo "$kept") <(echo "$shot") >&2 || true
    failures=1
fi
for name in $kept; do
    step=${name%.png}
    [[ -f $SHOTS/$name ]] || continue
    xs_same_picture "$REFERENCE/$name" "$PWD/$SHOTS/$name" "$PWD/$SHOTS/$step-diff.png" "step $step" ||
        failures=$((failures + 1))
done
((failures == 0)) || exit 1
