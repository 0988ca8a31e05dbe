// The rules, played on the game value alone: no window, no display, no
// wall clock. Boards are written as nine rows: a digit for a symbol, '.' for
// an empty cell, '-' for a cell no puzzle has been laid out on.

#include "game/game.h"
#include "testsupport.h"

#include <QTest>

using namespace Qt::StringLiterals;
using Outcome = Game::Outcome;
using PuzzleBook::SymbolSet;
using TestSupport::firstCell;
using TestSupport::puzzleNumbered;
using TestSupport::rowsOf;

namespace {

const QString LimitMessage = u"お手つきは１０回までです。"_s;
const QString LostMessage = u"お手つきを１０回したのでやり直しです。"_s;
QString solvedMessage(const QString &time) { return u"正解です。時間は"_s + time + u"でした。"_s; }

QStringList board(const Game &game)
{
    return rowsOf([&game](int cell) {
        if (!game.puzzleLaidOut())
            return QChar(u'-');
        const auto symbol = game.symbolAt(cell);
        return symbol ? QChar(u'0' + symbol->number) : QChar(u'.');
    });
}

// Outcomes in words, so a failure says what happened.
QString said(Game::Outcomes outcome)
{
    QStringList words;
    const std::pair<Outcome, QString> names[] = {
        {Outcome::Placed, u"placed"_s}, {Outcome::Mistake, u"mistake"_s},
        {Outcome::Lost, u"lost"_s}, {Outcome::Solved, u"solved"_s}};
    for (const auto &[flag, name] : names)
        if (outcome & flag)
            words << name;
    return words.isEmpty() ? u"ignored"_s : words.join(u'+');
}

// A symbol other than the cell's solution.
int wrongSymbolFor(const PuzzleBook::Puzzle &puzzle, int cell) { return puzzle.solution[cell] % 9 + 1; }

Game::Outcomes pickAndPlace(Game &game, int symbol, int cell)
{
    game.pick(symbol - 1);
    return game.place(cell);
}

// Places the solution in every empty cell but `skip`.
void fillAllBut(Game &game, const PuzzleBook::Puzzle &puzzle, int skip)
{
    TestSupport::fillAllBut(puzzle, skip, [&game](int symbol, int cell) { pickAndPlace(game, symbol, cell); });
}

void tick(Game &game, int seconds)
{
    for (int i = 0; i < seconds; ++i)
        game.tick();
}

} // namespace

class GameTest : public QObject
{
    Q_OBJECT
private slots:
    void opensWithTheClockStoppedAtMinusOne();
    void numberBoxChoosesThePuzzle_data();
    void numberBoxChoosesThePuzzle();
    void setUpWithoutAPuzzleOnlyRestartsCountersAndClock();
    void blockLinesColourAtTheFirstLayoutAndStay();
    void clockCountsWholeSecondsWhileItRuns();
    void clockNeverRunsOver();
    void placing_data();
    void placing();
    void mistakesBoxIsWrittenOnlyBySetUpAndCellClicks();
    void tenthMistakeEndsTheGame();
    void solvingAPuzzle_data();
    void solvingAPuzzle();
    void solvedBoardStillJudgesClicks();
    void tenthMistakeOnASolvedBoardAnnouncesSuccessLast();
    void pickOfTheOtherPuzzleKeepsItsPictureAndItsPlace();
    void cellClicksBeforeAnyLayoutAreIgnored();
    void answerViewHidesAndShowsAndBlocksPlacing();
    void setUpWhileTheAnswerIsShownHidesIt();
    void stepper_data();
    void stepper();
    void nextEmptyCellWrapsRoundTheBoard_data();
    void nextEmptyCellWrapsRoundTheBoard();
};

void GameTest::opensWithTheClockStoppedAtMinusOne()
{
    Game game;
    QCOMPARE(game.timeBox().text, u"-1:-1:-1"_s);
    QVERIFY(!game.clockRunning());
    game.tick(); // no tick comes before a set-up; a stray one changes nothing
    QCOMPARE(game.timeBox().text, u"-1:-1:-1"_s);
    QCOMPARE(game.elapsedSeconds(), -1);

    QVERIFY(!game.puzzleLaidOut());
    QVERIFY(game.answerShown()); // the overlays stand in front, though blank
    QVERIFY(!game.answerAt(0));
    QCOMPARE(board(game), QStringList(9, QString(9, u'-')));
    QCOMPARE(game.paletteSymbol(0), (Game::Symbol{1, SymbolSet::Puzzle1}));
    QVERIFY(!game.picked());
    QCOMPARE(game.mistakesBox().writes, 0);
    COMPARE_TEXT(game.message(), QString());
}

void GameTest::numberBoxChoosesThePuzzle_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("puzzle"); // 0 for none
    QTest::newRow("1") << u"1"_s << 1;
    QTest::newRow("1.0 is puzzle 1") << u"1.0"_s << 1;
    QTest::newRow("01 is puzzle 1") << u"01"_s << 1;
    QTest::newRow("1e0 is puzzle 1") << u"1e0"_s << 1;
    QTest::newRow("blanks around 2") << u" 2 "_s << 2;
    QTest::newRow("full-width 2 from an input method") << u"２"_s << 2;
    QTest::newRow("full-width 1 after an ideographic space") << u"　１"_s << 1;
    QTest::newRow("1.5 has no puzzle") << u"1.5"_s << 0;
    QTest::newRow("3 has no puzzle") << u"3"_s << 0;
    QTest::newRow("-0 has no puzzle") << u"-0"_s << 0;
    QTest::newRow("letters are no number") << u"abc"_s << 0;
    QTest::newRow("an empty box is no number") << QString() << 0;
}

void GameTest::numberBoxChoosesThePuzzle()
{
    QFETCH(QString, text);
    QFETCH(int, puzzle);
    Game game;
    QCOMPARE(game.setUp(text), puzzle != 0);
    // Whatever the number, a new game starts.
    QCOMPARE(game.mistakesBox().text, u"0"_s);
    COMPARE_TEXT(game.message(), LimitMessage);
    QVERIFY(game.clockRunning());
    QCOMPARE(game.timeBox().text, u" 0: 0: 0"_s);
    if (puzzle == 0) {
        QVERIFY(!game.puzzleLaidOut());
        return;
    }
    const PuzzleBook::Puzzle &p = puzzleNumbered(puzzle);
    const SymbolSet set = puzzle == 1 ? SymbolSet::Puzzle1 : SymbolSet::Puzzle2;
    QCOMPARE(board(game), rowsOf(p.givens));
    QVERIFY(!game.answerShown());
    for (int cell = 0; cell < Game::CellCount; ++cell) {
        const auto where = TestSupport::sayWhereOnFailure("cell", cell);
        QCOMPARE(game.answerAt(cell), (Game::Symbol{p.solution[cell], set}));
    }
    QCOMPARE(game.paletteSymbol(8), (Game::Symbol{9, set}));
}

// A number with no puzzle restarts the counters and the clock, and leaves
// the game on the board to go on.
void GameTest::setUpWithoutAPuzzleOnlyRestartsCountersAndClock()
{
    Game game;
    const PuzzleBook::Puzzle &p = PuzzleBook::puzzle1();
    game.setUp(u"1"_s);
    const int empty = firstCell(p, false);
    pickAndPlace(game, p.solution[empty], empty);
    game.place(firstCell(p, true)); // a mistake
    tick(game, 30);
    game.toggleAnswer();
    const QStringList played = board(game);

    QVERIFY(!game.setUp(u"7"_s));
    QCOMPARE(game.mistakes(), 0);
    QCOMPARE(game.mistakesBox().text, u"0"_s);
    COMPARE_TEXT(game.message(), LimitMessage);
    QCOMPARE(game.timeBox().text, u" 0: 0: 0"_s);
    QVERIFY(game.clockRunning());
    QCOMPARE(board(game), played);
    QVERIFY(game.answerShown()); // only a layout hides the answer
    QCOMPARE(game.picked(), (Game::Symbol{p.solution[empty], SymbolSet::Puzzle1}));
}

void GameTest::blockLinesColourAtTheFirstLayoutAndStay()
{
    Game game;
    game.setUp(u"3"_s);
    QVERIFY(!game.puzzleLaidOut());
    game.setUp(u"2"_s);
    QVERIFY(game.puzzleLaidOut());
    game.setUp(u"abc"_s);
    QVERIFY(game.puzzleLaidOut());
    QCOMPARE(board(game), rowsOf(PuzzleBook::puzzle2().givens));
}

void GameTest::clockCountsWholeSecondsWhileItRuns()
{
    Game game;
    game.setUp(u"1"_s);
    tick(game, 59);
    QCOMPARE(game.timeBox().text, u" 0: 0: 59"_s);
    tick(game, 3600 - 59);
    QCOMPARE(game.timeBox().text, u" 1: 0: 0"_s);
    QVERIFY(game.clockRunning()); // a tick never stops the clock
    game.setUp(u"2"_s);
    QCOMPARE(game.timeBox().text, u" 0: 0: 0"_s);
}

void GameTest::clockNeverRunsOver()
{
    // Nine hours and a bit: the count goes on rather than turning negative.
    Game game;
    game.setUp(u"1"_s);
    tick(game, 32767);
    QCOMPARE(game.timeBox().text, u" 9: 6: 7"_s);
    game.tick();
    QCOMPARE(game.timeBox().text, u" 9: 6: 8"_s);
    QCOMPARE(game.elapsedSeconds(), 32768);
}

void GameTest::placing_data()
{
    QTest::addColumn<int>("symbol"); // 0: nothing picked; -1: a wrong one
    QTest::addColumn<QString>("cell"); // empty, given, filled
    QTest::addColumn<QString>("outcome");
    QTest::newRow("the solution on an empty cell is placed") << 1 << u"empty"_s << u"placed"_s;
    QTest::newRow("nothing picked yet: every click is a mistake") << 0 << u"empty"_s << u"mistake"_s;
    QTest::newRow("a wrong symbol on an empty cell") << -1 << u"empty"_s << u"mistake"_s;
    QTest::newRow("the solution on a starting cell") << 1 << u"given"_s << u"mistake"_s;
    QTest::newRow("the solution on a cell already filled") << 1 << u"filled"_s << u"mistake"_s;
}

void GameTest::placing()
{
    QFETCH(int, symbol);
    QFETCH(QString, cell);
    QFETCH(QString, outcome);
    const PuzzleBook::Puzzle &p = PuzzleBook::puzzle2();
    Game game;
    game.setUp(u"2"_s);
    int target = firstCell(p, cell == u"given"_s);
    if (cell == u"filled"_s)
        pickAndPlace(game, p.solution[target], target);
    const QStringList before = board(game);
    if (symbol != 0)
        game.pick((symbol == -1 ? wrongSymbolFor(p, target) : p.solution[target]) - 1);

    QCOMPARE(said(game.place(target)), outcome);
    const bool placed = outcome == u"placed"_s;
    QCOMPARE(game.symbolAt(target).has_value(), placed || cell != u"empty"_s);
    if (placed)
        QCOMPARE(*game.symbolAt(target), (Game::Symbol{p.solution[target], SymbolSet::Puzzle2}));
    else
        QCOMPARE(board(game), before);
    QCOMPARE(game.mistakes(), placed ? 0 : 1);
    QCOMPARE(game.mistakesBox().text, QString::number(game.mistakes()));
}

// The player may type into the mistakes box; only a set-up and a cell
// click write the count back into it.
void GameTest::mistakesBoxIsWrittenOnlyBySetUpAndCellClicks()
{
    Game game;
    game.setUp(u"1"_s);
    int writes = game.mistakesBox().writes;
    game.pick(3);
    game.tick();
    game.toggleAnswer();
    game.toggleAnswer();
    QCOMPARE(game.mistakesBox().writes, writes);

    const int empty = firstCell(PuzzleBook::puzzle1(), false);
    pickAndPlace(game, PuzzleBook::puzzle1().solution[empty], empty); // right: written, unchanged
    QCOMPARE(game.mistakesBox().text, u"0"_s);
    QVERIFY(game.mistakesBox().writes > writes);
    writes = game.mistakesBox().writes;
    game.setUp(u"9"_s);
    QCOMPARE(game.mistakesBox().writes, writes + 1);
}

void GameTest::tenthMistakeEndsTheGame()
{
    const PuzzleBook::Puzzle &p = PuzzleBook::puzzle1();
    Game game;
    game.setUp(u"1"_s);
    tick(game, 42);
    const int wrongCell = firstCell(p, false);
    game.pick(wrongSymbolFor(p, wrongCell) - 1);
    for (int mistake = 1; mistake <= 9; ++mistake)
        QCOMPARE(said(game.place(wrongCell)), u"mistake"_s);
    COMPARE_TEXT(game.message(), LimitMessage);
    QVERIFY(game.clockRunning());

    QCOMPARE(said(game.place(wrongCell)), u"mistake+lost"_s);
    QCOMPARE(game.mistakesBox().text, u"10"_s);
    COMPARE_TEXT(game.message(), LostMessage);
    QVERIFY(!game.clockRunning());
    QCOMPARE(game.timeBox().text, QString());
    game.tick();
    QCOMPARE(game.timeBox().text, QString());

    // Lost: a right placement places nothing and counts nothing, but the
    // frozen time comes back into the time box.
    const int rightCell = firstCell(p, false, wrongCell + 1);
    QCOMPARE(said(pickAndPlace(game, p.solution[rightCell], rightCell)), u"lost"_s);
    QCOMPARE(board(game), rowsOf(p.givens));
    QCOMPARE(game.mistakes(), 10);
    QCOMPARE(game.timeBox().text, u" 0: 0: 42"_s);
    COMPARE_TEXT(game.message(), LostMessage);

    game.setUp(u"1"_s); // a new game from any state
    QCOMPARE(said(pickAndPlace(game, p.solution[rightCell], rightCell)), u"placed"_s);
}

void GameTest::solvingAPuzzle_data()
{
    QTest::addColumn<int>("puzzle");
    QTest::newRow("puzzle 1") << 1;
    QTest::newRow("puzzle 2") << 2;
}

void GameTest::solvingAPuzzle()
{
    QFETCH(int, puzzle);
    const PuzzleBook::Puzzle &p = puzzleNumbered(puzzle);
    Game game;
    game.setUp(QString::number(puzzle));
    const int last = firstCell(p, false, 40);
    fillAllBut(game, p, last);
    game.place(firstCell(p, true)); // one mistake on the way
    tick(game, 205);
    QVERIFY(game.clockRunning()); // one cell to go

    QCOMPARE(said(pickAndPlace(game, p.solution[last], last)), u"placed+solved"_s);
    QCOMPARE(board(game), rowsOf(p.solution));
    COMPARE_TEXT(game.message(), solvedMessage(u" 0: 3: 25"_s));
    QVERIFY(!game.clockRunning());
    QCOMPARE(game.timeBox().text, QString());
    QCOMPARE(game.mistakesBox().text, u"1"_s); // the count stays
}

// Nothing is empty on a solved board, so every click is a mistake, and the
// success is announced again with the same time.
void GameTest::solvedBoardStillJudgesClicks()
{
    const PuzzleBook::Puzzle &p = PuzzleBook::puzzle2();
    Game game;
    game.setUp(u"2"_s);
    tick(game, 7);
    fillAllBut(game, p, -1);
    QCOMPARE(said(pickAndPlace(game, p.solution[0], 0)), u"mistake+solved"_s);
    QCOMPARE(game.mistakes(), 1);
    COMPARE_TEXT(game.message(), solvedMessage(u" 0: 0: 7"_s));
    QCOMPARE(game.timeBox().text, QString());
}

void GameTest::tenthMistakeOnASolvedBoardAnnouncesSuccessLast()
{
    const PuzzleBook::Puzzle &p = PuzzleBook::puzzle1();
    Game game;
    game.setUp(u"1"_s);
    for (int mistake = 1; mistake <= 9; ++mistake)
        game.place(firstCell(p, true));
    fillAllBut(game, p, -1);
    QCOMPARE(said(game.place(0)), u"mistake+lost+solved"_s);
    COMPARE_TEXT(game.message(), solvedMessage(u" 0: 0: 0"_s));
}

// The pick is drawn as it was picked: a set-up of the other puzzle leaves
// its old picture, while the symbol number still names the same palette
// box, so judging and placing go on under the new puzzle.
void GameTest::pickOfTheOtherPuzzleKeepsItsPictureAndItsPlace()
{
    const PuzzleBook::Puzzle &p = PuzzleBook::puzzle2();
    Game game;
    game.setUp(u"1"_s);
    game.pick(2);
    game.setUp(u"2"_s);
    QCOMPARE(game.picked(), (Game::Symbol{3, SymbolSet::Puzzle1}));
    int cell = 0;
    while (p.givens[cell] != 0 || p.solution[cell] != 3)
        ++cell;
    QCOMPARE(said(game.place(cell)), u"placed"_s);
    QCOMPARE(game.symbolAt(cell), (Game::Symbol{3, SymbolSet::Puzzle2}));
}

// Before any layout no cell is empty, so a click would count a mistake and,
// finding no empty cell, announce success at -1:-1:-1.
void GameTest::cellClicksBeforeAnyLayoutAreIgnored()
{
    Game game;
    game.toggleAnswer(); // hides the blank overlays
    game.pick(0);
    const int writes = game.mistakesBox().writes + game.timeBox().writes;
    QCOMPARE(said(game.place(40)), u"ignored"_s);
    QCOMPARE(game.mistakesBox().writes + game.timeBox().writes, writes);
    COMPARE_TEXT(game.message(), QString());
    game.setUp(u"5"_s);
    QCOMPARE(said(game.place(40)), u"ignored"_s);
    QCOMPARE(game.mistakes(), 0);
}

// Showing the answer is not winning: it changes nothing but what is shown,
// and no placement gets through it.
void GameTest::answerViewHidesAndShowsAndBlocksPlacing()
{
    const PuzzleBook::Puzzle &p = PuzzleBook::puzzle1();
    Game game;
    game.setUp(u"1"_s);
    tick(game, 3);
    game.toggleAnswer();
    QVERIFY(game.answerShown());
    QVERIFY(game.clockRunning());
    const int empty = firstCell(p, false);
    const int writes = game.mistakesBox().writes + game.timeBox().writes;
    QCOMPARE(said(pickAndPlace(game, p.solution[empty], empty)), u"ignored"_s);
    QCOMPARE(said(game.place(firstCell(p, true))), u"ignored"_s);
    QCOMPARE(game.mistakesBox().writes + game.timeBox().writes, writes);
    QCOMPARE(board(game), rowsOf(p.givens));
    tick(game, 2);
    QCOMPARE(game.timeBox().text, u" 0: 0: 5"_s);

    game.toggleAnswer();
    QVERIFY(!game.answerShown());
    QCOMPARE(said(game.place(empty)), u"placed"_s); // play goes on where it was
}

void GameTest::setUpWhileTheAnswerIsShownHidesIt()
{
    Game game;
    game.setUp(u"1"_s);
    game.toggleAnswer();
    game.setUp(u"2"_s);
    QVERIFY(!game.answerShown());
}

void GameTest::stepper_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("up");
    QTest::addColumn<QString>("stepped");
    QTest::newRow("150 up is capped at 100") << u"150"_s << true << u"100"_s;
    QTest::newRow("150 down is 149") << u"150"_s << false << u"149"_s;
    QTest::newRow("0.5 up is 1.5") << u"0.5"_s << true << u"1.5"_s;
    QTest::newRow("0.5 down is 1") << u"0.5"_s << false << u"1"_s;
    QTest::newRow("1 down stays 1") << u"1"_s << false << u"1"_s;
    QTest::newRow("100 up stays 100") << u"100"_s << true << u"100"_s;
    QTest::newRow("99.5 up stops at 100") << u"99.5"_s << true << u"100"_s;
    QTest::newRow("1.5 down stops at 1") << u"1.5"_s << false << u"1"_s;
    QTest::newRow("0.1 up is 1.1 exactly") << u"0.1"_s << true << u"1.1"_s;
    QTest::newRow("full-width 2 up is 3") << u"２"_s << true << u"3"_s;
    QTest::newRow("blanks around 2 down is 1") << u" 2 "_s << false << u"1"_s;
    QTest::newRow("1e0 up is 2") << u"1e0"_s << true << u"2"_s;
    QTest::newRow("-0 up is 1") << u"-0"_s << true << u"1"_s;
    QTest::newRow("abc up is 1") << u"abc"_s << true << u"1"_s;
    QTest::newRow("abc down is 1") << u"abc"_s << false << u"1"_s;
    QTest::newRow("empty up is 1") << QString() << true << u"1"_s;
}

void GameTest::stepper()
{
    QFETCH(QString, text);
    QFETCH(bool, up);
    QFETCH(QString, stepped);
    QCOMPARE(up ? Game::steppedUp(text) : Game::steppedDown(text), stepped);
}

void GameTest::nextEmptyCellWrapsRoundTheBoard_data()
{
    // Puzzle 1's empty cells begin 0, 2, 3, 4, 7, 8, 9 and end 77, 79, 80
    // (its last row is ..3.6....).
    QTest::addColumn<QString>("number");
    QTest::addColumn<int>("leftEmpty"); // the one cell left empty; -1: none, -2: nothing filled
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("next"); // -1: none
    QTest::newRow("forward from an empty cell") << u"1"_s << -2 << 0 << 1 << 2;
    QTest::newRow("forward over starting cells") << u"1"_s << -2 << 4 << 1 << 7;
    QTest::newRow("forward from the last cell wraps to the first") << u"1"_s << -2 << 80 << 1 << 0;
    QTest::newRow("backward") << u"1"_s << -2 << 7 << -1 << 4;
    QTest::newRow("backward from the first cell wraps to the last") << u"1"_s << -2 << 0 << -1 << 80;
    QTest::newRow("the only empty cell comes round to itself") << u"1"_s << 40 << 40 << 1 << 40;
    QTest::newRow("the only empty cell from elsewhere") << u"1"_s << 40 << 70 << -1 << 40;
    QTest::newRow("none on a solved board") << u"1"_s << -1 << 3 << 1 << -1;
    QTest::newRow("none before any layout") << u"3"_s << -2 << 0 << 1 << -1;
}

void GameTest::nextEmptyCellWrapsRoundTheBoard()
{
    QFETCH(QString, number);
    QFETCH(int, leftEmpty);
    QFETCH(int, from);
    QFETCH(int, step);
    QFETCH(int, next);
    Game game;
    game.setUp(number);
    if (leftEmpty != -2)
        fillAllBut(game, PuzzleBook::puzzle1(), leftEmpty);
    QCOMPARE(game.nextEmpty(from, step).value_or(-1), next);
    const int empties = leftEmpty == -2 ? (game.puzzleLaidOut() ? 57 : 0) : (leftEmpty == -1 ? 0 : 1);
    QCOMPARE(game.emptyCount(), empties);
}

QTEST_APPLESS_MAIN(GameTest)
#include "tst_game.moc"
