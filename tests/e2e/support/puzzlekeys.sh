# shellcheck shell=bash
# The keys that fill in one of the puzzles on the board, as a player who
# knows its solution would. Source after xsession.sh and support/puzzles.

# Appends to the array named $2 the keys that fill in puzzle $1 from the
# cursor on the top left cell: on each empty cell its solution's digit
# (which picks the symbol) and Space (which places it), then Right, or Down
# Home at the end of a row, to the next cell. The cursor ends on the bottom
# right cell; with all-but-the-last that cell is left empty, for the caller
# to place the winning symbol in.
pk_fill_keys() {
    local -n _pk_keys=${2:?usage: pk_fill_keys PUZZLE ARRAY [all-but-the-last]}
    local givens=puzzle$1_givens solution=puzzle$1_solution cell last=80 skip=-1
    givens=${!givens-} solution=${!solution-}
    ((${#givens} == 81 && ${#solution} == 81)) || xs_fail "support/puzzles has no puzzle $1"
    if [[ ${3:-} == all-but-the-last ]]; then
        [[ ${givens:last:1} == 0 ]] || xs_fail "the last cell of puzzle $1 is a starting cell, not left to place"
        skip=$last
    fi
    for ((cell = 0; cell <= last; cell++)); do
        if [[ ${givens:cell:1} == 0 ]] && ((cell != skip)); then
            _pk_keys+=("${solution:cell:1}" space)
        fi
        if ((cell == last)); then
            break
        elif ((cell % 9 < 8)); then
            _pk_keys+=(Right)
        else
            _pk_keys+=(Down Home)
        fi
    done
}
