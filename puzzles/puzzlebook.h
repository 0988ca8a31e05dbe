#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

// The built-in puzzles: each a solved grid and the cells shown at the start.
// Constant data; only the set-up reads the grids.
namespace PuzzleBook {

constexpr int GridSide = 9;
constexpr int CellCount = GridSide * GridSide;
constexpr int SymbolCount = 9;

constexpr int rowOf(int cell) { return cell / GridSide; }
constexpr int colOf(int cell) { return cell % GridSide; }
constexpr int indexOf(int row, int col) { return GridSide * row + col; }

// The 3x3 blocks bounded by the thick lines, numbered 0 to 8 in reading
// order.
constexpr int BlockSide = 3;
constexpr int blockOf(int cell) { return rowOf(cell) / BlockSide * BlockSide + colOf(cell) / BlockSide; }

// The three kinds of group in which each symbol stands once.
enum class Unit { Row, Column, Block };
// Which row, column or block a cell lies in.
constexpr int unitOf(Unit unit, int cell)
{
    return unit == Unit::Row ? rowOf(cell) : unit == Unit::Column ? colOf(cell) : blockOf(cell);
}
// The nine cells of row, column or block `n`: a row left to right, a column
// top to bottom, a block in reading order.
constexpr std::array<int, GridSide> cellsOf(Unit unit, int n)
{
    std::array<int, GridSide> cells{};
    for (int i = 0; i < GridSide; ++i) {
        switch (unit) {
        case Unit::Row: cells[i] = indexOf(n, i); break;
        case Unit::Column: cells[i] = indexOf(i, n); break;
        case Unit::Block:
            cells[i] = indexOf(n / BlockSide * BlockSide + i / BlockSide, n % BlockSide * BlockSide + i % BlockSide);
            break;
        }
    }
    return cells;
}

// Symbol numbers 1 to 9 by cell index; 0 in a given grid is an empty cell.
using Grid = std::array<std::int16_t, CellCount>;

struct Puzzle {
    Grid solution;
    Grid givens;
};

const Puzzle &puzzle1();
const Puzzle &puzzle2();

// The puzzle a number box value stands for: 1 and 2 have puzzles, any other
// value (or no number at all) has none.
const Puzzle *puzzleNumbered(std::optional<double> v);

// Which of the two picture stores holds a puzzle number's symbols: 1 gives
// the first, anything else the second.
enum class SymbolSet { Puzzle1, Puzzle2 };
SymbolSet symbolSetNumbered(std::optional<double> v);

// The nine characters a symbol set shows, symbol 1 first: its proverb, with
// the second さ of 暑さ寒さも彼岸まで written サ so that no two are alike.
std::u16string_view symbolCharacters(SymbolSet set);

} // namespace PuzzleBook
