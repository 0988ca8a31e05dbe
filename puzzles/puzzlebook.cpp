/*
 * Keeps two puzzles as compile-time constants, each typed as strings of digits and flattened into
 * number grids. Lookups compare the number box value exactly and hand out pointers, references or
 * views to this constant data, so callers own and free nothing.
 */
#include "puzzles/puzzlebook.h"

namespace PuzzleBook {
namespace {

// Nine rows of nine digits, top to bottom, as the puzzles are written down.
using Rows = std::array<std::string_view, GridSide>;

// Each row must hold at least nine digits, as no length is checked. In Puzzle1's solution, row 1,
// column 2 is '4', so grid[9 * 1 + 2], cell 11, becomes 4.
constexpr Grid gridFrom(const Rows &rows)
{
    Grid grid{};
    for (int row = 0; row < GridSide; ++row)
        for (int col = 0; col < GridSide; ++col)
            grid[indexOf(row, col)] = std::int16_t(rows[row][col] - '0');
    return grid;
}

// 暑さ寒さも彼岸まで, 24 starting cells.
constexpr Puzzle Puzzle1{
    gridFrom({"968512473",
              "534678219",
              "271493586",
              "749351862",
              "816247395",
              "352986741",
              "195834627",
              "687125934",
              "423769158"}),
    gridFrom({"060002400",
              "030000010",
              "200400080",
              "700051800",
              "810207090",
              "000000000",
              "095830000",
              "600000000",
              "003060000"}),
};

// 笑う門には福来たる, 23 starting cells.
constexpr Puzzle Puzzle2{
    gridFrom({"298714635",
              "617853924",
              "534692178",
              "169578342",
              "752436819",
              "843921567",
              "475169283",
              "926387451",
              "381245796"}),
    gridFrom({"000700000",
              "607050000",
              "530000108",
              "000008302",
              "050036000",
              "040900007",
              "000000003",
              "020000051",
              "080200000"}),
};

} // namespace

const Puzzle &puzzle1() { return Puzzle1; }
const Puzzle &puzzle2() { return Puzzle2; }


const Puzzle *puzzleNumbered(std::optional<double> v)
{
    // An empty optional equals no number, so it falls through to null, as 1.5 does.
    if (v == 1.0)
        return &Puzzle1;
    if (v == 2.0)
        return &Puzzle2;
    return nullptr;
}

SymbolSet symbolSetNumbered(std::optional<double> v)
{
    // An empty optional or 1.5 gives the second set here, though puzzleNumbered gives null.
    return v == 1.0 ? SymbolSet::Puzzle1 : SymbolSet::Puzzle2;
}

std::u16string_view symbolCharacters(SymbolSet set)
{
    // Each character is one UTF-16 unit, so symbol n is at index n - 1: サ, symbol 4, is at 3.
    return set == SymbolSet::Puzzle1 ? u"暑さ寒サも彼岸まで" : u"笑う門には福来たる";
}

} // namespace PuzzleBook
