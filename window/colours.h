#pragma once

#include "puzzles/puzzlebook.h"

#include <QColor>

#include <array>

// The colours the window paints with.
namespace Colours {

// A picture box nobody has painted yet: the board before the first puzzle.
// Not the empty-cell grey, so an untouched board never looks empty.
constexpr QColor UntouchedBox(240, 240, 240);
// A cell still to be filled.
constexpr QColor EmptyCell(192, 192, 192);
// The block lines of a laid-out board, the swatch before any pick and the
// message label.
constexpr QColor PaleBlue(192, 192, 255);

// Each symbol's colour, symbol 1 first: its palette box, and a cell or an
// overlay showing it, carry it under the picture.
constexpr std::array<QColor, PuzzleBook::SymbolCount> Symbols{
    QColor(255, 0, 0),     // 暑 笑
    QColor(0, 0, 255),     // さ う
    QColor(255, 255, 0),   // 寒 門
    QColor(0, 128, 0),     // サ に
    QColor(0, 255, 255),   // も は
    QColor(128, 0, 0),     // 彼 福
    QColor(0, 255, 0),     // 岸 来
    QColor(255, 128, 255), // ま た
    QColor(255, 128, 0),   // で る
};

} // namespace Colours
