#pragma once

#include "game/game.h"

#include <QString>

// What a screen reader says of each thing that happens in a game, in
// Japanese, computed from the game value alone. Each symbol is said by its
// spoken name (see spokenSymbolName), so that さ and サ, or a kanji a voice
// cannot read, never sound alike. Numbers are said in ASCII digits, even
// where the window writes them full-width: Debian's Japanese voice drops
// full-width digits.
namespace SpokenNews {

// Where a cell is: "1行2列" for the top row's second cell.
QString place(int cell);

// A symbol ("ひらがなの で"); nothing for no symbol.
QString symbol(const std::optional<Game::Symbol> &symbol);
// A cell and the symbol it shows: "1行1列 ひらがなの で", or for none
// "1行1列 空き".
QString cell(int cell, const std::optional<Game::Symbol> &shown);
// A palette symbol with the digit that picks it: "1 暑 あつ".
QString numberedSymbol(const Game::Symbol &symbol);

// The symbol just picked, with its digit.
QString pick(const Game &game);
// What a click on `cell` (or Space on it) brought about: the cell with its
// new symbol, or the mistake count with, where the symbol was not simply
// wrong, why; the end of the game; or why the click placed nothing.
QString cellPlayed(const Game &game, int cell, Game::Outcomes outcome);
// The set-up just made: whether the number's puzzle was laid out, and the
// message.
QString setUp(const Game &game);
// The number box's number after ▲ or ▼: "問題番号 2".
QString puzzleNumber(double number);
// The answer just shown or hidden.
QString answerShown(const Game &game);
// The clock's time as words ("時間 1分5秒"); once a game has ended, the
// time it ended with and that the clock has stopped.
QString time(const Game &game);
// An arrow, Home or End that found the cursor at the edge already.
QString edge(Qt::Edge edge);
// What the message label says, any time in it said as words.
QString message(const Game &game);
// Said where the board is asked about before any puzzle is laid out.
QString noPuzzleYet();

} // namespace SpokenNews
