#include "speech/boardreview.h"

#include "speech/spokennews.h"

#include <QStringList>

#include <algorithm>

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

// The board's keys for these commands as the help says them, in the key
// table's order, each once; a key only the keypad has is left out, as the
// documentation leaves it.
QString keysSaid(std::initializer_list<Keys::Command> commands, const QString &joiner, bool withShift = true)
{
    QStringList said;
    for (const Keys::Binding &binding : Keys::bindings()) {
        if (binding.keypadOnly || !binding.board || std::find(commands.begin(), commands.end(), *binding.board) == commands.end())
            continue;
        const QString key = spokenKey(withShift ? binding : Keys::Binding{binding.key, false, binding.board, {}});
        if (!said.contains(key))
            said << key;
    }
    return said.join(joiner);
}

// "Rで ぎょう": the keys of a command and what they do.
QString keyDoes(std::initializer_list<Keys::Command> commands, const QString &joiner, const QString &does)
{
    return keysSaid(commands, joiner) + u"で "_s + does;
}

// The board's keys, from the key table, with the symbol each digit picks
// in the puzzle now on the palette.
QString keys(const Game &game)
{
    using enum Keys::Command;
    QStringList digits;
    for (int index = 0; index < Game::SymbolCount; ++index)
        digits << SpokenNews::numberedSymbol(game.paletteSymbol(index));
    const QStringList pickKeys = keysSaid({Pick}, u" "_s).split(u' ');
    return u"ばんめんの キー。"_s + keyDoes({Left, Right, Up, Down}, u"と "_s, u"いどう、"_s)
         + keyDoes({RowStart, RowEnd}, u"と "_s, u"ぎょうの はしへ。"_s) + keyDoes({Activate}, u"か "_s, u"おく。"_s)
         + pickKeys.first() + u"から"_s + pickKeys.last() + u"で もじを えらぶ　"_s + digits.join(u"、"_s) + u"。"_s
         + QStringList{keyDoes({ReadRow}, u"か "_s, u"ぎょう"_s), keyDoes({ReadColumn}, u"か "_s, u"れつ"_s),
                       keyDoes({ReadBlock}, u"か "_s, u"ブロックを よむ。"_s)}
               .join(u"、"_s)
         + u"シフトを おしながら "_s + keysSaid({MissingInRow, MissingInColumn, MissingInBlock}, u"、"_s, false)
         + u"で たりない もじ。"_s
         + QStringList{keyDoes({EmptyCells}, u"か "_s, u"くうらんの かず"_s),
                       keyDoes({Where}, u"か "_s, u"いまの いち"_s),
                       keyDoes({NextEmpty}, u"か "_s, u"つぎの くうらん"_s),
                       keyDoes({PreviousEmpty}, u"か "_s, u"まえの くうらん"_s),
                       keyDoes({Time}, u"か "_s, u"じかん"_s),
                       keyDoes({Help}, u"か "_s, u"この せつめい。"_s)}
               .join(u"、"_s);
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
    case Unit::Column: return u"%1れつめ"_s.arg(n + 1);
    case Unit::Block: break;
    }
    return BlockNames[n];
}

std::optional<Request> requestOf(Keys::Command command)
{
    using enum Keys::Command;
    switch (command) {
    case ReadRow: return Request::Row;
    case ReadColumn: return Request::Column;
    case ReadBlock: return Request::Block;
    case MissingInRow: return Request::MissingInRow;
    case MissingInColumn: return Request::MissingInColumn;
    case MissingInBlock: return Request::MissingInBlock;
    case EmptyCells: return Request::EmptyCells;
    case Where: return Request::Where;
    case NextEmpty: return Request::NextEmpty;
    case PreviousEmpty: return Request::PreviousEmpty;
    case Help: return Request::Keys;
    case Left:
    case Right:
    case Up:
    case Down:
    case RowStart:
    case RowEnd:
    case Activate:
    case Pick:
    case Time: break;
    }
    return std::nullopt;
}

QString spokenKey(const Keys::Binding &binding)
{
    QString name;
    switch (binding.key) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down: name = u"やじるし"_s; break;
    case Qt::Key_Home: name = u"ホーム"_s; break;
    case Qt::Key_End: name = u"エンド"_s; break;
    case Qt::Key_Space: name = u"スペース"_s; break;
    case Qt::Key_Return: name = u"リターン"_s; break;
    case Qt::Key_Enter: name = u"エンター"_s; break;
    default: name = Keys::nameOf({binding.key, false, {}, {}}); // a digit, a letter, F1
    }
    return binding.shifted ? u"シフト"_s + name : name;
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
