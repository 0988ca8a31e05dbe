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

// A review key's request is the key table's command for it, Row to Keys:
// R the cursor's row, left to right; C its column, top to bottom; B its
// 3x3 block, in reading order; Shift+R, Shift+C and Shift+B the symbols
// still missing there, with the digits that pick them; E how many cells
// are left; W the cursor's row, column and block; N and Shift+N, said only
// when the cursor could not move (the move itself says the new cell); H
// or F1 the board's keys.
using Request = Keys::Command;

// A review key's answer; `request` is one of them (isReviewKey).
QString spoken(const Game &game, int cell, Request request);

// The row, column or block `cell` lies in, as the answers name it:
// "1ぎょうめ", "1れつめ", "ひだりうえの ブロック".
QString unitName(PuzzleBook::Unit unit, int cell);

// Whether a command of the key table is a review key, one spoken() answers.
bool isReviewKey(Keys::Command command);

// A key as the board's help says it: "やじるし" for each arrow, "シフトN".
QString spokenKey(const Keys::Binding &binding);

} // namespace BoardReview
