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
    u"左上のブロック"_s, u"上のブロック"_s, u"右上のブロック"_s,
    u"左のブロック"_s,   u"中央のブロック"_s, u"右のブロック"_s,
    u"左下のブロック"_s, u"下のブロック"_s, u"右下のブロック"_s,
};

QString unitName(Unit unit, int cell)
{
    const int n = PuzzleBook::unitOf(unit, cell);
    switch (unit) {
    case Unit::Row: return u"%1行目"_s.arg(n + 1);
    case Unit::Column: return u"%1列目"_s.arg(n + 1);
    case Unit::Block: break;
    }
    return BlockNames[n];
}

// Each cell of the unit as the player sees it, a run of empty cells said
// once with its count: "ひらがなの で、空き 3つ、彼 ひ".
QString contents(const Game &game, Unit unit, int cell)
{
    QStringList said;
    int emptyRun = 0;
    const auto sayEmptyRun = [&] {
        if (emptyRun > 0)
            said << (emptyRun == 1 ? u"空き"_s : u"空き %1つ"_s.arg(emptyRun));
        emptyRun = 0;
    };
    for (int k : PuzzleBook::cellsOf(unit, PuzzleBook::unitOf(unit, cell))) {
        const std::optional<Game::Symbol> shown = game.shownAt(k);
        if (!shown) {
            ++emptyRun;
            continue;
        }
        sayEmptyRun();
        said << SpokenNews::symbol(shown);
    }
    sayEmptyRun();
    const QString header = unitName(unit, cell) + (game.answerShown() ? u" 解答"_s : QString());
    return header + u"　"_s + said.join(u"、"_s);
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
    if (said.isEmpty())
        return unitName(unit, cell) + u"は全部埋まっています。"_s;
    return unitName(unit, cell) + u"に足りない文字　"_s + said.join(u"、"_s);
}

QString emptyCells(const Game &game)
{
    const int count = game.emptyCount();
    return count == 0 ? u"空きはありません。"_s : u"空き %1マス"_s.arg(count);
}

QString where(int cell)
{
    return SpokenNews::place(cell) + u" "_s + unitName(Unit::Block, cell);
}

// Said when N or Shift+N leaves the cursor where it is.
QString stayed(const Game &game, int cell)
{
    if (game.emptyCount() == 0)
        return u"空きのマスはありません。"_s;
    // The only empty cell is the cursor's own: said again, as a move would.
    return SpokenNews::cell(cell, game.shownAt(cell));
}

const QString KeysText = u"盤面のキー。矢印で移動、1から9で文字を選ぶ、スペースで置く。"
                         u"Rで行、Cで列、Bでブロックを読む。"
                         u"シフトを押しながらR、C、Bで、足りない文字。"
                         u"Eで空きの数、Wで今の位置、Nで次の空き、シフトNで前の空き、Tで時間、Hでこの説明。"_s;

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
    return KeysText;
}

} // namespace BoardReview
