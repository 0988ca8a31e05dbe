#include "speech/boardreview.h"

#include "speech/spokennews.h"

#include <QStringList>

using namespace Qt::StringLiterals;
using PuzzleBook::Unit;

namespace BoardReview {
namespace {

// The blocks by where they lie, which a listener pictures more easily than
// a number.
const QString BlockNames[PuzzleBook::GridSide] = {
    u"ひだりうえの ブロック"_s, u"うえの ブロック"_s,   u"みぎうえの ブロック"_s,
    u"ひだりの ブロック"_s,     u"まんなかの ブロック"_s, u"みぎの ブロック"_s,
    u"ひだりしたの ブロック"_s, u"したの ブロック"_s,   u"みぎしたの ブロック"_s,
};

QString rowName(int row)
{
    return u"%1ぎょうめ"_s.arg(row + 1);
}

// Cells as the player sees them, a run of empty cells said once with its
// count: "ひらがなの で、くうらん 3つ、彼 ひ".
QString cellsSaid(const Game &game, const QList<int> &cells)
{
    QStringList said;
    int emptyRun = 0;
    const auto sayEmptyRun = [&] {
        if (emptyRun > 0)
            said << SpokenNews::emptyWord() + (emptyRun == 1 ? QString() : u" %1つ"_s.arg(emptyRun));
        emptyRun = 0;
    };
    for (int k : cells) {
        const std::optional<Game::Symbol> shown = game.shownAt(k);
        if (!shown) {
            ++emptyRun;
            continue;
        }
        sayEmptyRun();
        said << SpokenNews::symbol(shown);
    }
    sayEmptyRun();
    return said.join(u"、"_s);
}

// A row or column read straight through; a block row by row, each row
// named, so that a run of empty cells never runs on into the next row.
QString contents(const Game &game, Unit unit, int cell)
{
    const QString header = unitName(unit, cell) + (game.answerShown() ? u" かいとう"_s : QString());
    QList<int> cells;
    for (int k : PuzzleBook::cellsOf(unit, PuzzleBook::unitOf(unit, cell)))
        cells << k;
    if (unit != Unit::Block)
        return header + u"　"_s + cellsSaid(game, cells);
    QStringList rows;
    for (qsizetype first = 0; first < cells.size(); first += PuzzleBook::BlockSide)
        rows << rowName(PuzzleBook::rowOf(cells[first])) + u" "_s
                    + cellsSaid(game, cells.mid(first, PuzzleBook::BlockSide));
    return header + u"　"_s + rows.join(u"。"_s);
}

// While the answer is shown, what is missing or empty is still counted on
// the player's own board, and said to be.
QString onOwnBoard(const Game &game)
{
    return game.answerShown() ? u"じぶんの ばんめんでは "_s : QString();
}

// The symbols the board still lacks in the unit, in palette order, each
// with the digit that picks it. While the answer is shown the player's own
// board is meant: that is what is left to place.
QString missing(const Game &game, Unit unit, int cell)
{
    bool present[Game::SymbolCount + 1] = {};
    for (int k : PuzzleBook::cellsOf(unit, PuzzleBook::unitOf(unit, cell)))
        if (const std::optional<Game::Symbol> symbol = game.symbolAt(k))
            present[symbol->number] = true;
    QStringList said;
    for (int index = 0; index < Game::SymbolCount; ++index) {
        const Game::Symbol symbol = game.paletteSymbol(index);
        if (!present[symbol.number])
            said << SpokenNews::numberedSymbol(symbol);
    }
    const QString unitSaid = onOwnBoard(game) + unitName(unit, cell);
    if (said.isEmpty())
        return unitSaid + u"は ぜんぶ うまっています。"_s;
    return unitSaid + u"に たりない もじ　"_s + said.join(u"、"_s);
}

QString emptyCells(const Game &game)
{
    const int count = game.emptyCount();
    return onOwnBoard(game)
         + (count == 0 ? SpokenNews::emptyWord() + u"は ありません。"_s
                       : SpokenNews::emptyWord() + u" %1マス"_s.arg(count));
}

QString where(int cell)
{
    return SpokenNews::place(cell) + u" "_s + unitName(Unit::Block, cell);
}

// Said when N or Shift+N leaves the cursor where it is.
QString stayed(const Game &game, int cell)
{
    if (game.emptyCount() == 0)
        return SpokenNews::emptyWord() + u"の マスは ありません。"_s;
    // The only empty cell is the cursor's own: said again, as a move would.
    return SpokenNews::cell(cell, game.shownAt(cell));
}

// The board's keys, with the symbol each digit picks in the puzzle now on
// the palette.
QString keys(const Game &game)
{
    QStringList digits;
    for (int index = 0; index < Game::SymbolCount; ++index)
        digits << SpokenNews::numberedSymbol(game.paletteSymbol(index));
    return u"ばんめんの キー。やじるしで いどう、ホームと エンドで ぎょうの はしへ。"
           u"スペースか リターンで おく。1から9で もじを えらぶ　"_s
         + digits.join(u"、"_s)
         + u"。Rで ぎょう、Cで れつ、Bで ブロックを よむ。"
           u"シフトを おしながら R、C、Bで たりない もじ。"
           u"Eで くうらんの かず、Wで いまの いち、Nで つぎの くうらん、シフトNで まえの くうらん、"
           u"Tで じかん、Hか F1で この せつめい。"_s;
}

bool needsAPuzzle(Request request)
{
    return request != Request::Where && request != Request::Keys;
}

// What each letter, with Shift or without, asks.
struct ReviewKey {
    Qt::Key key;
    bool shifted;
    Request request;
};
constexpr ReviewKey ReviewKeys[] = {
    {Qt::Key_R, false, Request::Row},          {Qt::Key_R, true, Request::MissingInRow},
    {Qt::Key_C, false, Request::Column},       {Qt::Key_C, true, Request::MissingInColumn},
    {Qt::Key_B, false, Request::Block},        {Qt::Key_B, true, Request::MissingInBlock},
    {Qt::Key_E, false, Request::EmptyCells},   {Qt::Key_W, false, Request::Where},
    {Qt::Key_N, false, Request::NextEmpty},    {Qt::Key_N, true, Request::PreviousEmpty},
    {Qt::Key_H, false, Request::Keys},         {Qt::Key_F1, false, Request::Keys},
};

} // namespace

QString unitName(Unit unit, int cell)
{
    const int n = PuzzleBook::unitOf(unit, cell);
    switch (unit) {
    case Unit::Row: return rowName(n);
    case Unit::Column: return u"%1れつめ"_s.arg(n + 1);
    case Unit::Block: break;
    }
    return BlockNames[n];
}

std::optional<Request> requestOf(Qt::Key key, bool shifted)
{
    for (const ReviewKey &k : ReviewKeys)
        if (k.key == key && k.shifted == shifted)
            return k.request;
    return std::nullopt;
}

QString spoken(const Game &game, int cell, Request request)
{
    if (needsAPuzzle(request) && !game.puzzleLaidOut())
        return SpokenNews::noPuzzleYet();
    switch (request) {
    case Request::Row: return contents(game, Unit::Row, cell);
    case Request::Column: return contents(game, Unit::Column, cell);
    case Request::Block: return contents(game, Unit::Block, cell);
    case Request::MissingInRow: return missing(game, Unit::Row, cell);
    case Request::MissingInColumn: return missing(game, Unit::Column, cell);
    case Request::MissingInBlock: return missing(game, Unit::Block, cell);
    case Request::EmptyCells: return emptyCells(game);
    case Request::Where: return where(cell);
    case Request::NextEmpty:
    case Request::PreviousEmpty: return stayed(game, cell);
    case Request::Keys: break;
    }
    return keys(game);
}

} // namespace BoardReview
