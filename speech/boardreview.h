#pragma once

#include "game/game.h"
#include "keys/keytable.h"

#include <QString>

#include <optional>

// What the board's review keys say to a player who cannot see the board:
// a row, a column or a block read out at once, what is missing from it,
// how much is left, where the cursor is, and the keys themselves. Every
// text is computed from the game and the cursor's cell alone, so a
// listener hears exactly what a sighted player sees, numbers in ASCII
// digits (a Japanese voice drops full-width ones).
namespace BoardReview {

enum class Request {
    Row,             // R: the cursor's row, left to right
    Column,          // C: its column, top to bottom
    Block,           // B: its 3x3 block, in reading order
    MissingInRow,    // Shift+R: the symbols still missing there, with
    MissingInColumn, // Shift+C  the digits that pick them
    MissingInBlock,  // Shift+B
    EmptyCells,      // E: how many cells are left
    Where,           // W: the cursor's row, column and block
    NextEmpty,       // N and Shift+N: said only when the cursor could not
    PreviousEmpty,   //   move (the move itself says the new cell)
    Keys,            // H or F1: the board's keys
};

QString spoken(const Game &game, int cell, Request request);

// The row, column or block `cell` lies in, as the answers name it:
// "1ぎょうめ", "1れつめ", "ひだりうえの ブロック".
QString unitName(PuzzleBook::Unit unit, int cell);

// What a command of the key table asks for on the board; none for a
// command that is no review key.
std::optional<Request> requestOf(Keys::Command command);

// A key as the board's help says it: "やじるし" for each arrow, "シフトN".
QString spokenKey(const Keys::Binding &binding);

} // namespace BoardReview
