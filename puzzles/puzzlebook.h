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
