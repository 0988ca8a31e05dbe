#pragma once

// Helpers the unit tests share: boards written as nine short rows, filling
// a puzzle, and a game value played into a state by a line of steps. The
// game and QtCore only, so the rules' own tests can use them.

#include "game/game.h"

#include <QScopeGuard>
#include <QStringList>
#include <QTest>

#include <functional>

namespace TestSupport {

inline const PuzzleBook::Puzzle &puzzleNumbered(int number)
{
    return number == 1 ? PuzzleBook::puzzle1() : PuzzleBook::puzzle2();
}

// The board as nine rows of nine characters, one for each cell.
inline QStringList rowsOf(const std::function<QChar(int)> &cellText)
{
    QStringList rows;
    for (int row = 0; row < PuzzleBook::GridSide; ++row) {
        QString text;
        for (int col = 0; col < PuzzleBook::GridSide; ++col)
            text += cellText(PuzzleBook::indexOf(row, col));
        rows << text;
    }
    return rows;
}

// A grid as nine rows, a digit for a symbol and '.' for an empty cell.
inline QStringList rowsOf(const PuzzleBook::Grid &grid)
{
    return rowsOf([&grid](int cell) { return grid[cell] ? QChar(u'0' + grid[cell]) : QChar(u'.'); });
}

// The first cell from `from` on that is a starting cell (given) or not.
inline int firstCell(const PuzzleBook::Puzzle &puzzle, bool given, int from = 0)
{
    for (int cell = from; cell < PuzzleBook::CellCount; ++cell)
        if ((puzzle.givens[cell] != 0) == given)
            return cell;
    return -1;
}

// Places the solution in every empty cell but `skip`, through
// `place(symbol, cell)`: on the game value, or by clicks on the window.
inline void fillAllBut(const PuzzleBook::Puzzle &puzzle, int skip, const std::function<void(int, int)> &place)
{
    for (int cell = 0; cell < PuzzleBook::CellCount; ++cell)
        if (puzzle.givens[cell] == 0 && cell != skip)
            place(puzzle.solution[cell], cell);
}

// Steps of a line of play, blank-separated, each a word and what follows
// its colon: "setup:1" (text.section(':', 1) is "1").
inline void forEachStep(const QString &steps, const std::function<void(const QString &what, const QString &argument)> &step)
{
    for (const QString &s : steps.split(u' ', Qt::SkipEmptyParts))
        step(s.section(u':', 0, 0), s.section(u':', 1));
}

// A game value played into the state `steps` describe: "setup:N" sets up
// with N in the number box, "pick:N" picks symbol N, "cell:K" places the
// pick on cell K, "fill:K,K,..." places the solution in those cells,
// "fill-all-but:K" in every empty cell but K, "answer" shows or hides the
// answer, "tick:N" lets N seconds pass.
inline Game played(const QString &steps)
{
    Game game;
    const PuzzleBook::Puzzle *puzzle = &PuzzleBook::puzzle1();
    const auto fill = [&game](int symbol, int cell) {
        game.pick(symbol - 1);
        game.place(cell);
    };
    forEachStep(steps, [&](const QString &what, const QString &argument) {
        if (what == u"setup") {
            game.setUp(argument);
            if (const PuzzleBook::Puzzle *numbered = PuzzleBook::puzzleNumbered(game.setUpNumber()))
                puzzle = numbered;
        } else if (what == u"pick") {
            game.pick(argument.toInt() - 1);
        } else if (what == u"cell") {
            game.place(argument.toInt());
        } else if (what == u"fill") {
            for (const QString &cell : argument.split(u','))
                fill(puzzle->solution[cell.toInt()], cell.toInt());
        } else if (what == u"fill-all-but") {
            fillAllBut(*puzzle, argument.toInt(), fill);
        } else if (what == u"answer") {
            game.toggleAnswer();
        } else if (what == u"tick") {
            for (int i = argument.toInt(); i > 0; --i)
                game.tick();
        } else {
            qFatal("no such step: %s:%s", qPrintable(what), qPrintable(argument));
        }
    });
    return game;
}

// Inside a loop of comparisons: says which element was being compared
// when one failed, which QCOMPARE cannot ("cell 17").
inline auto sayWhereOnFailure(const char *what, int index)
{
    return qScopeGuard([what, index] {
        if (QTest::currentTestFailed())
            qInfo("... at %s %d", what, index);
    });
}

// Spoken or shown text, compared as a QString is; a failing comparison
// prints it as it reads, in UTF-8, where QCOMPARE on two QStrings prints
// every kana as an escape ("\u304F\u3046").
struct Text {
    QString text;
    bool operator==(const Text &) const = default;
};

// How QCOMPARE prints a text; found by argument-dependent lookup, before
// QTest's own toString templates.
inline char *toString(const Text &text)
{
    return qstrdup((u'"' + text.text + u'"').toUtf8().constData());
}

} // namespace TestSupport

// QCOMPARE for spoken or shown text: the same comparison, with both sides
// printed in UTF-8 when they differ.
#define COMPARE_TEXT(actual, expected)                                                                    \
    do {                                                                                                  \
        if (!QTest::qCompare(TestSupport::Text{actual}, TestSupport::Text{expected}, #actual, #expected,  \
                             __FILE__, __LINE__))                                                         \
            return;                                                                                       \
    } while (false)

// How QCOMPARE prints a symbol: its number, puzzle and character,
// "3 of puzzle 1 (寒)"; found by argument-dependent lookup.
inline char *toString(const Game::Symbol &symbol)
{
    const QString text = QStringLiteral("%1 of puzzle %2 (%3)")
                             .arg(symbol.number)
                             .arg(symbol.set == PuzzleBook::SymbolSet::Puzzle1 ? 1 : 2)
                             .arg(QChar(symbol.character()));
    return qstrdup(text.toUtf8().constData());
}

inline char *toString(const std::optional<Game::Symbol> &symbol)
{
    return symbol ? toString(*symbol) : qstrdup("no symbol");
}
