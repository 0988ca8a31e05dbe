#pragma once

#include "game/game.h"

#include <QString>
#include <QStringList>

// What a screen reader says of each thing that happens in a game, in
// Japanese, computed from the game value alone. Each symbol is said by its
// spoken name (see spokenSymbolName), so that さ and サ, or a kanji a voice
// cannot read, never sound alike. The words around the symbols are written
// in kana: Debian's Japanese voice says every kanji as "Chinese letter", so
// 行 and 列, or 左端 and 右端, would sound the same; and kana is what a
// Japanese braille display shows. Numbers are said in ASCII digits, even
// where the window writes them full-width: that voice drops full-width
// digits.
namespace SpokenNews {

// Pieces of news told together, said as one with a pause between them
// (empty pieces left out).
QString joinedNews(const QStringList &parts);

// Where a cell is: "1ぎょう 2れつ" for the top row's second cell.
QString place(int cell);
// What an empty cell is called: "くうらん", which sounds like no symbol's
// reading (あき would end as 来 き does).
QString emptyWord();

// A symbol ("ひらがなの で"); nothing for no symbol.
QString symbol(const std::optional<Game::Symbol> &symbol);
// A cell and the symbol it shows: "1ぎょう 1れつ ひらがなの で", or for none
// "1ぎょう 1れつ くうらん".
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
// The number box's number after ▲ or ▼: "もんだいばんごう 2".
QString puzzleNumber(double number);
// The answer just shown or hidden.
QString answerShown(const Game &game);
// The clock's time as words ("じかん 1ふん 5びょう"); once a game has ended, the
// time it ended with and that the clock has stopped.
QString time(const Game &game);
// An arrow, Home or End that found the cursor at the edge already.
QString edge(Qt::Edge edge);
// What the message label says, in the words above.
QString message(const Game &game);
// Said where the board is asked about before any puzzle is laid out.
QString noPuzzleYet();

} // namespace SpokenNews
