#include "speech/boardreview.h"

#include "speech/spokennews.h"
#include "speech/vocabulary.h"

#include <QStringList>

#include <algorithm>

using namespace Vocabulary;
using PuzzleBook::Unit;

namespace BoardReview {
namespace {

static_assert(std::size(BlockNames) == PuzzleBook::GridSide);

QString rowName(int row)
{
    return said(RowUnit, row + 1);
}

// Cells as the player sees them, a run of empty cells said once with its
// count: "ひらがなの で、くうらん 3つ、彼 ひ".
QString cellsSaid(const Game &game, const QList<int> &cells)
{
    QStringList told;
    int emptyRun = 0;
    const auto sayEmptyRun = [&] {
        if (emptyRun > 0)
            told << (emptyRun == 1 ? SpokenNews::emptyWord()
                                   : inARow({SpokenNews::emptyWord(), said(Pieces, emptyRun)}));
        emptyRun = 0;
    };
    for (int k : cells) {
        const std::optional<Game::Symbol> shown = game.shownAt(k);
        if (!shown) {
            ++emptyRun;
            continue;
        }
        sayEmptyRun();
        told << SpokenNews::symbol(shown);
    }
    sayEmptyRun();
    return told.join(ListSeparator);
}

// A row or column read straight through; a block row by row, each row
// named, so that a run of empty cells never runs on into the next row.
QString contents(const Game &game, Unit unit, int cell)
{
    const QString header = game.answerShown() ? inARow({unitName(unit, cell), Answer}) : unitName(unit, cell);
    QList<int> cells;
    for (int k : PuzzleBook::cellsOf(unit, PuzzleBook::unitOf(unit, cell)))
        cells << k;
    if (unit != Unit::Block)
        return header + Pause + cellsSaid(game, cells);
    QStringList rows;
    for (qsizetype first = 0; first < cells.size(); first += PuzzleBook::BlockSide)
        rows << inARow({rowName(PuzzleBook::rowOf(cells[first])),
                        cellsSaid(game, cells.mid(first, PuzzleBook::BlockSide))});
    return header + Pause + rows.join(SentenceEnd);
}

// While the answer is shown, what is missing or empty is still counted on
// the player's own board, and said to be.
QString onOwnBoard(const Game &game)
{
    return game.answerShown() ? said(OnOwnBoard, Board) : QString();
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
    QStringList lacking;
    for (int index = 0; index < Game::SymbolCount; ++index) {
        const Game::Symbol symbol = game.paletteSymbol(index);
        if (!present[symbol.number])
            lacking << SpokenNews::numberedSymbol(symbol);
    }
    const QString unitSaid = onOwnBoard(game) + unitName(unit, cell);
    if (lacking.isEmpty())
        return said(AllFilled, unitSaid);
    return said(Lacking, unitSaid) + Pause + lacking.join(ListSeparator);
}

QString emptyCells(const Game &game)
{
    const int count = game.emptyCount();
    return onOwnBoard(game)
         + (count == 0 ? said(NoneLeft, Empty) : inARow({SpokenNews::emptyWord(), said(Squares, count)}));
}

QString where(int cell)
{
    return inARow({SpokenNews::place(cell), unitName(Unit::Block, cell)});
}

// Said when N or Shift+N leaves the cursor where it is.
QString stayed(const Game &game, int cell)
{
    if (game.emptyCount() == 0)
        return said(NoEmptyCell, Empty);
    // The only empty cell is the cursor's own: said again, as a move would.
    return SpokenNews::cell(cell, game.shownAt(cell));
}

// The board's keys for these commands as the help says them, in the key
// table's order, each once; a key only the keypad has is left out, as the
// documentation leaves it.
QString keysSaid(std::initializer_list<Keys::Command> commands, const QString &joiner, bool withShift = true)
{
    QStringList keys;
    for (const Keys::Binding &binding : Keys::bindings()) {
        if (binding.keypadOnly || !binding.board || std::find(commands.begin(), commands.end(), *binding.board) == commands.end())
            continue;
        const QString key = spokenKey(withShift ? binding : Keys::Binding{binding.key, false, binding.board, {}});
        if (!keys.contains(key))
            keys << key;
    }
    return keys.join(joiner);
}

// "Rで ぎょう": the keys of a command and what they do.
QString keyDoes(std::initializer_list<Keys::Command> commands, const QString &joiner, const QString &does)
{
    return said(KeysDo, keysSaid(commands, joiner), does);
}

// The board's keys, from the key table, with the symbol each digit picks
// in the puzzle now on the palette.
QString keys(const Game &game)
{
    using enum Keys::Command;
    QStringList digits;
    for (int index = 0; index < Game::SymbolCount; ++index)
        digits << SpokenNews::numberedSymbol(game.paletteSymbol(index));
    const QStringList pickKeys = keysSaid({Pick}, Gap).split(Gap);
    return said(HelpStart, Board) + keyDoes({Left, Right, Up, Down}, KeysAnd, Moves)
         + keyDoes({RowStart, RowEnd}, KeysAnd, ToRowEnds) + keyDoes({Activate}, KeysOr, Places)
         + said(PickKeys, pickKeys.first(), pickKeys.last()) + Pause + digits.join(ListSeparator) + SentenceEnd
         + QStringList{keyDoes({Row}, KeysOr, ReadsRow), keyDoes({Column}, KeysOr, ReadsColumn),
                       keyDoes({Block}, KeysOr, ReadsBlock)}
               .join(ListSeparator)
         + said(ShiftKeys, keysSaid({MissingInRow, MissingInColumn, MissingInBlock}, ListSeparator, false))
         + QStringList{keyDoes({EmptyCells}, KeysOr, said(CountsEmpty, Empty)),
                       keyDoes({Where}, KeysOr, SaysWhere),
                       keyDoes({NextEmpty}, KeysOr, said(GoesToNextEmpty, Empty)),
                       keyDoes({PreviousEmpty}, KeysOr, said(GoesToPreviousEmpty, Empty)),
                       keyDoes({Time}, KeysOr, TimeBox),
                       keyDoes({Keys}, KeysOr, ThisHelp)}
               .join(ListSeparator);
}

bool needsAPuzzle(Request request)
{
    return request != Request::Where && request != Request::Keys;
}

} // namespace

QString unitName(Unit unit, int cell)
{
    const int n = PuzzleBook::unitOf(unit, cell);
    switch (unit) {
    case Unit::Row: return rowName(n);
    case Unit::Column: return said(ColumnUnit, n + 1);
    case Unit::Block: break;
    }
    return BlockNames[n];
}

bool isReviewKey(Keys::Command command)
{
    return command >= Request::Row && command <= Request::Keys;
}

QString spokenKey(const Keys::Binding &binding)
{
    QString name;
    switch (binding.key) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down: name = ArrowKey; break;
    case Qt::Key_Home: name = HomeKey; break;
    case Qt::Key_End: name = EndKey; break;
    case Qt::Key_Space: name = SpaceKey; break;
    case Qt::Key_Return: name = ReturnKey; break;
    case Qt::Key_Enter: name = EnterKey; break;
    default: name = Keys::nameOf({binding.key, false, {}, {}}); // a digit, a letter, F1
    }
    return binding.shifted ? ShiftKey + name : name;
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
    default: return QString(); // no review key: nothing to say
    }
    return keys(game);
}

} // namespace BoardReview
