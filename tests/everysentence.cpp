// Prints every sentence the game's vocabulary makes, one a line: every
// cell's name in both puzzles with the answer hidden and shown, the palette
// and the swatch, the controls and captions, every piece of news and the
// message, and each review key's answer on every cell. The braille test
// (scripts/braille_spells_the_sentences.py) reads them, as a reader's
// display would get them.

#include "speech/boardreview.h"
#include "speech/spokennames.h"
#include "speech/spokennews.h"
#include "testsupport.h"

#include <QTextStream>

#include <cstdio>

using namespace Qt::StringLiterals;
using BoardReview::Request;
using TestSupport::played;

namespace {

// Plays game values into chosen states with played() and gathers what SpokenNames, SpokenNews and
// BoardReview say of them into one list, which main() writes to standard output. Each puzzle gives
// a hidden, a shown and a full board, then mistakes, a loss and wins; the fresh game, other set-up
// input, edges, controls and captions follow. Outcomes are passed in by hand, because played()
// returns the game alone.
QStringList everySentence()
{
    QStringList said;
    const Game fresh;
    for (const QString &puzzle : {u"setup:1"_s, u"setup:2"_s}) {
        const Game hidden = played(puzzle);
        const Game shown = played(puzzle + u" answer"_s);
        // No cell has index -1, so none is skipped and the whole board is filled.
        const Game full = played(puzzle + u" fill-all-but:-1"_s);
        for (const Game *game : {&hidden, &shown}) {
            for (int cell = 0; cell < Game::CellCount; ++cell) {
                said << SpokenNames::cell(*game, cell);
                // The casts need the requests numbered without gaps from Row to Keys; one declared
                // after Keys would be left out.
                for (int request = int(Request::Row); request <= int(Request::Keys); ++request)
                    said << BoardReview::spoken(*game, cell, Request(request));
            }
            for (int index = 0; index < Game::SymbolCount; ++index) {
                // Steps count symbols from 1, the palette from 0: index 0 gives "pick:1", which
                // played() turns back into pick(0).
                said << SpokenNames::paletteBox(*game, index)
                     << SpokenNews::pick(played(puzzle + u" pick:"_s + QString::number(index + 1)));
                said << SpokenNews::cellPlayed(played(puzzle + u" pick:"_s + QString::number(index + 1) + u" cell:0"_s),
                                               0, Game::Outcome::Placed);
            }
            said << SpokenNews::answerShown(*game) << SpokenNews::message(*game) << SpokenNews::setUp(*game)
                 << SpokenNews::cellPlayed(*game, 0, {});
        }
        for (int request = int(Request::Row); request <= int(Request::Keys); ++request)
            said << BoardReview::spoken(full, 0, Request(request));
        said << SpokenNews::cellPlayed(played(puzzle + u" pick:1 cell:1"_s), 1, Game::Outcome::Mistake)
             << SpokenNews::cellPlayed(played(puzzle + u" cell:0"_s), 0, Game::Outcome::Mistake);
        // Only " cell:0" is repeated, not the pick; its leading blank keeps the repeats apart as
        // steps.
        const Game lost = played(puzzle + u" pick:1"_s + u" cell:0"_s.repeated(Game::MistakeLimit));
        said << SpokenNews::cellPlayed(lost, 0, Game::Outcome::Mistake | Game::Outcome::Lost)
             << SpokenNews::message(lost) << SpokenNews::time(lost);
        // These reach each size of time: 65 is 1 minute 5 seconds, 3723 is 1 hour 2 minutes 3
        // seconds.
        for (const int seconds : {0, 5, 65, 3723}) {
            // The ticks come before the fill, so the seconds pass while the puzzle is still
            // unsolved.
            const Game won = played(puzzle + u" tick:"_s + QString::number(seconds) + u" fill-all-but:-1"_s);
            said << SpokenNews::cellPlayed(won, 80, Game::Outcome::Placed | Game::Outcome::Solved)
                 << SpokenNews::message(won) << SpokenNews::time(won)
                 << SpokenNews::time(played(puzzle + u" tick:"_s + QString::number(seconds)));
        }
    }
    said << SpokenNames::swatch(fresh) << SpokenNames::swatch(played(u"setup:1 pick:3"_s))
         << SpokenNews::setUp(played(u"setup:7"_s)) << SpokenNews::setUp(played(u"setup:abc"_s))
         << SpokenNews::time(fresh) << SpokenNews::cellPlayed(fresh, 0, {}) << SpokenNews::noPuzzleYet()
         << BoardReview::spoken(fresh, 0, Request::Row);
    for (const int number : {1, 2, 3})
        said << SpokenNews::puzzleNumber(number);
    for (const Qt::Edge edge : {Qt::LeftEdge, Qt::RightEdge, Qt::TopEdge, Qt::BottomEdge})
        said << SpokenNews::edge(edge);
    for (int control = int(SpokenNames::Control::PuzzleNumberBox); control <= int(SpokenNames::Control::Captions); ++control)
        said << SpokenNames::control(SpokenNames::Control(control));
    // A caption that returns no value adds no line.
    for (int caption = int(SpokenNames::Caption::PuzzleNumber); caption <= int(SpokenNames::Caption::Terms); ++caption)
        if (const std::optional<QString> text = SpokenNames::caption(SpokenNames::Caption(caption)))
            said << *text;
    // A null QString equals an empty one, so this drops both, and no blank line is printed.
    said.removeAll(QString());
    // The first of each repeat stays, so the order holds.
    said.removeDuplicates();
    return said;
}

} // namespace

int main()
{
    // Qt 6 writes UTF-8 here whatever the locale; the stream flushes when it is destroyed on
    // return.
    QTextStream out(stdout);
    for (const QString &sentence : everySentence())
        out << sentence << '\n';
    return 0;
}
