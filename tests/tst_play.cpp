// Playing the game through the real window: set-up, picking, placing,
// mistakes, the clock, the answer view and the number stepper. Clicks go to
// the top-level window, so an overlay in front of a cell really takes them.

#include "playfixture.h"

#include <QApplication>

#include "game/numbers.h"

using namespace Qt::StringLiterals;
using PuzzleBook::Grid;

namespace {

const QString LimitMessage = u"お手つきは１０回までです。"_s;
const QString LostMessage = u"お手つきを１０回したのでやり直しです。"_s;
QString solvedMessage(const QString &time) { return u"正解です。時間は"_s + time + u"でした。"_s; }

const PuzzleBook::Puzzle *puzzleOf(int number)
{
    return number == 1 ? &PuzzleBook::puzzle1() : &PuzzleBook::puzzle2();
}

// A grid as nine rows, with empty cells as '.'.
QStringList rowsOf(const Grid &grid)
{
    QStringList rows;
    for (int row = 0; row < PuzzleBook::GridSide; ++row) {
        QString text;
        for (int col = 0; col < PuzzleBook::GridSide; ++col) {
            const int v = grid[PuzzleBook::indexOf(row, col)];
            text += v == 0 ? QChar(u'.') : QChar(u'0' + v);
        }
        rows << text;
    }
    return rows;
}

int firstEmptyCell(const PuzzleBook::Puzzle &puzzle, int from = 0)
{
    for (int cell = from; cell < PuzzleBook::CellCount; ++cell)
        if (puzzle.givens[cell] == 0)
            return cell;
    return -1;
}

int firstGivenCell(const PuzzleBook::Puzzle &puzzle)
{
    for (int cell = 0; cell < PuzzleBook::CellCount; ++cell)
        if (puzzle.givens[cell] != 0)
            return cell;
    return -1;
}

// Picks each empty cell's solution symbol and places it, except `skip`.
void fillAllEmptyCellsBut(PlayFixture &w, const PuzzleBook::Puzzle &puzzle, int skip)
{
    for (int cell = 0; cell < PuzzleBook::CellCount; ++cell) {
        if (puzzle.givens[cell] != 0 || cell == skip)
            continue;
        w.pick(puzzle.solution[cell]);
        w.clickCell(cell);
    }
}

// Checks that the window shows puzzle `number` laid out from its start.
void verifyLaidOut(const PlayFixture &w, int number)
{
    const PuzzleBook::Puzzle &puzzle = *puzzleOf(number);
    const auto &store = number == 1 ? w.window.puzzle1Symbols : w.window.puzzle2Symbols;
    QCOMPARE(w.board(), rowsOf(puzzle.givens));
    for (int k = 0; k < GameWindow::SymbolCount; ++k)
        QCOMPARE(w.window.palette[k]->picture(), store[k]->picture());
    for (int cell = 0; cell < GameWindow::CellCount; ++cell) {
        const int given = puzzle.givens[cell];
        QCOMPARE(w.window.cells[cell]->picture(), given ? store[given - 1]->picture() : Picture());
        const int solution = puzzle.solution[cell];
        QVERIFY(!w.window.answerOverlays[cell]->visible());
        QCOMPARE(w.window.answerOverlays[cell]->backColor(), PuzzleBook::PaletteColours[solution - 1]);
        QCOMPARE(w.window.answerOverlays[cell]->picture(), store[solution - 1]->picture());
    }
    for (const PictureBox *line : w.window.verticalBlockLines)
        QCOMPARE(line->backColor(), PaleBlue);
    for (const PictureBox *line : w.window.horizontalBlockLines)
        QCOMPARE(line->backColor(), PaleBlue);
}

void verifyNewGameStarted(const PlayFixture &w)
{
    QCOMPARE(w.window.mistakesBox->text(), u"0"_s);
    QCOMPARE(w.window.messageLabel->text(), LimitMessage);
    QCOMPARE(w.window.clock->interval(), 1000);
    QCOMPARE(w.window.timeBox->text(), u" 0: 0: 0"_s);
    QCOMPARE(w.game.mistakesMade(), 0);
}

void verifyUntouchedBoard(const PlayFixture &w)
{
    for (int cell = 0; cell < GameWindow::CellCount; ++cell) {
        QCOMPARE(w.window.cells[cell]->backColor(), DefaultBackColour);
        QVERIFY(w.window.answerOverlays[cell]->visible());
    }
    QCOMPARE(w.window.verticalBlockLines[0]->backColor(), DefaultBackColour);
    for (int k = 0; k < GameWindow::SymbolCount; ++k)
        QCOMPARE(w.window.palette[k]->picture(), w.window.puzzle1Symbols[k]->picture());
}

} // namespace

class PlayTest : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void startUpStopsTheClockAtMinusOne();
    void numberBoxChoosesThePuzzle_data();
    void numberBoxChoosesThePuzzle();
    void setUpWithoutAPuzzleOnlyRestartsCountersAndClock();
    void clockCountsWholeSeconds();
    void clockGoesOnPastThe16BitCount();
    void solvingAPuzzle_data();
    void solvingAPuzzle();
    void tenthMistakeEndsTheGame();
    void mistakes_data();
    void mistakes();
    void doubleClickOnACellIsJudgedOnce();
    void solvedBoardStillJudgesClicks();
    void tenthMistakeOnASolvedBoardShowsSuccessLast();
    void puzzle2AfterAPuzzle1Pick();
    void pressReleasedElsewherePlacesTheSymbolJudged();
    void aColourNoPaletteBoxCarriesIsNeverRight();
    void eventsAfterTheGameIsGoneReachNothing();
    void clicksBeforeAnySetUpAreIgnored();
    void answerView_data();
    void answerView();
    void setUpWhileAnswerShownHidesIt();
    void stepper_data();
    void stepper();
};

void PlayTest::startUpStopsTheClockAtMinusOne()
{
    PlayFixture w;
    QCOMPARE(w.window.clock->interval(), 0);
    QCOMPARE(w.window.timeBox->text(), u"-1:-1:-1"_s);
    QCOMPARE(w.window.puzzleNumberBox->text(), u"1"_s);
    QCOMPARE(w.window.mistakesBox->text(), QString());
}

void PlayTest::numberBoxChoosesThePuzzle_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("puzzle"); // 0: none laid out
    QTest::newRow("1") << u"1"_s << 1;
    QTest::newRow("1.0 is puzzle 1") << u"1.0"_s << 1;
    QTest::newRow("01 is puzzle 1") << u"01"_s << 1;
    QTest::newRow("1e0 is puzzle 1") << u"1e0"_s << 1;
    QTest::newRow("blanks around 2") << u" 2 "_s << 2;
    QTest::newRow("full-width 2 from an input method") << u"２"_s << 2;
    QTest::newRow("1.5 has no puzzle") << u"1.5"_s << 0;
    QTest::newRow("3 has no puzzle") << u"3"_s << 0;
    QTest::newRow("-0 has no puzzle") << u"-0"_s << 0;
    QTest::newRow("letters are no number") << u"abc"_s << 0;
    QTest::newRow("an empty box is no number") << QString() << 0;
}

void PlayTest::numberBoxChoosesThePuzzle()
{
    QFETCH(QString, typed);
    QFETCH(int, puzzle);
    PlayFixture w;
    w.setUp(typed);
    QCOMPARE(w.window.puzzleNumberBox->text(), typed);
    verifyNewGameStarted(w);
    if (puzzle)
        verifyLaidOut(w, puzzle);
    else
        verifyUntouchedBoard(w);
    QCOMPARE(w.beeps, 0);
}

void PlayTest::setUpWithoutAPuzzleOnlyRestartsCountersAndClock()
{
    PlayFixture w;
    w.setUp(u"1"_s);
    const int empty = firstEmptyCell(PuzzleBook::puzzle1());
    w.pick(PuzzleBook::puzzle1().solution[empty]);
    w.clickCell(empty);
    w.clickCell(firstGivenCell(PuzzleBook::puzzle1())); // a mistake
    w.tick(30);
    const QStringList played = w.board();

    w.setUp(u"7"_s);
    verifyNewGameStarted(w);
    QCOMPARE(w.board(), played); // the game on the board goes on
    QVERIFY(!w.window.answerOverlays[0]->visible());
}

void PlayTest::clockCountsWholeSeconds()
{
    PlayFixture w;
    // A tick that arrives after the clock stopped still counts a second,
    // but it never starts the clock or touches the game.
    w.tick(5);
    QCOMPARE(w.window.timeBox->text(), u" 0: 0: 4"_s);
    QCOMPARE(w.window.clock->interval(), 0);
    QCOMPARE(w.window.mistakesBox->text(), QString());
    QCOMPARE(w.window.messageLabel->text(), QString());
    QVERIFY(!w.game.puzzleLaidOut());

    w.setUp(u"1"_s);
    QCOMPARE(w.window.timeBox->text(), u" 0: 0: 0"_s);
    w.tick(59);
    QCOMPARE(w.window.timeBox->text(), u" 0: 0: 59"_s);
    w.tick(3600 - 59);
    QCOMPARE(w.window.timeBox->text(), u" 1: 0: 0"_s);
    QCOMPARE(w.window.clock->interval(), 1000); // a tick never stops the clock
    w.setUp(u"2"_s);
    QCOMPARE(w.window.timeBox->text(), u" 0: 0: 0"_s);
}

void PlayTest::clockGoesOnPastThe16BitCount()
{
    // Nine hours and a bit: the count goes on rather than turning negative.
    PlayFixture w;
    w.setUp(u"1"_s);
    w.tick(32767);
    QCOMPARE(w.window.timeBox->text(), u" 9: 6: 7"_s);
    w.tick();
    QCOMPARE(w.window.timeBox->text(), u" 9: 6: 8"_s);
}

void PlayTest::solvingAPuzzle_data()
{
    QTest::addColumn<int>("puzzle");
    QTest::newRow("puzzle 1") << 1;
    QTest::newRow("puzzle 2") << 2;
}

void PlayTest::solvingAPuzzle()
{
    QFETCH(int, puzzle);
    const PuzzleBook::Puzzle &p = *puzzleOf(puzzle);
    PlayFixture w;
    w.setUp(QString::number(puzzle));
    const int last = firstEmptyCell(p, 40);
    fillAllEmptyCellsBut(w, p, last);
    w.tick(205);
    QCOMPARE(w.window.clock->interval(), 1000); // one cell to go
    QCOMPARE(w.beeps, 0);

    w.pick(p.solution[last]);
    w.clickCell(last);
    QCOMPARE(w.board(), rowsOf(p.solution));
    const auto &store = puzzle == 1 ? w.window.puzzle1Symbols : w.window.puzzle2Symbols;
    for (int cell = 0; cell < GameWindow::CellCount; ++cell)
        QCOMPARE(w.window.cells[cell]->picture(), store[p.solution[cell] - 1]->picture());
    QCOMPARE(w.window.messageLabel->text(), solvedMessage(u" 0: 3: 25"_s));
    QCOMPARE(w.window.clock->interval(), 0);
    QCOMPARE(w.window.timeBox->text(), QString());
    QCOMPARE(w.window.mistakesBox->text(), u"0"_s);
    QCOMPARE(w.beeps, 1);
}

void PlayTest::tenthMistakeEndsTheGame()
{
    PlayFixture w;
    const PuzzleBook::Puzzle &p = PuzzleBook::puzzle1();
    w.setUp(u"1"_s);
    w.tick(42);
    const int wrongCell = firstEmptyCell(p);
    w.pick(p.solution[wrongCell] % 9 + 1);
    for (int mistake = 1; mistake <= 9; ++mistake)
        w.clickCell(wrongCell);
    QCOMPARE(w.window.mistakesBox->text(), u"9"_s);
    QCOMPARE(w.window.messageLabel->text(), LimitMessage);
    QCOMPARE(w.window.clock->interval(), 1000);

    w.clickCell(wrongCell);
    QCOMPARE(w.window.mistakesBox->text(), u"10"_s);
    QCOMPARE(w.window.messageLabel->text(), LostMessage);
    QCOMPARE(w.window.clock->interval(), 0);
    QCOMPARE(w.window.timeBox->text(), QString());
    QCOMPARE(w.beeps, 10);

    // Lost: a right placement places nothing and counts nothing, but the
    // frozen time comes back into the time box.
    const int rightCell = firstEmptyCell(p, wrongCell + 1);
    w.pick(p.solution[rightCell]);
    w.clickCell(rightCell);
    QCOMPARE(w.board(), rowsOf(p.givens));
    QCOMPARE(w.game.mistakesMade(), 10);
    QCOMPARE(w.window.mistakesBox->text(), u"10"_s);
    QCOMPARE(w.window.timeBox->text(), u" 0: 0: 42"_s);
    QCOMPARE(w.beeps, 10);
    QCOMPARE(w.window.messageLabel->text(), LostMessage);
}

void PlayTest::mistakes_data()
{
    // Each row: the symbol picked (0: none yet) and where it is put.
    QTest::addColumn<int>("symbol");
    QTest::addColumn<QString>("where");
    QTest::newRow("no pick yet, every click is a mistake") << 0 << u"empty"_s;
    QTest::newRow("wrong symbol on an empty cell") << -1 << u"empty"_s;
    QTest::newRow("right symbol on a starting cell") << 1 << u"given"_s;
    QTest::newRow("right symbol on a cell already filled") << 1 << u"filled"_s;
}

void PlayTest::mistakes()
{
    QFETCH(int, symbol);
    QFETCH(QString, where);
    const PuzzleBook::Puzzle &p = PuzzleBook::puzzle1();
    PlayFixture w;
    w.setUp(u"1"_s);
    int cell = where == u"given" ? firstGivenCell(p) : firstEmptyCell(p);
    if (where == u"filled") {
        w.pick(p.solution[cell]);
        w.clickCell(cell);
    }
    const QStringList before = w.board();
    const Picture faceBefore = w.window.cells[cell]->picture();
    if (symbol != 0)
        w.pick(symbol == -1 ? p.solution[cell] % 9 + 1 : p.solution[cell]);

    w.clickCell(cell);
    QCOMPARE(w.board(), before);
    QCOMPARE(w.window.cells[cell]->picture(), faceBefore);
    QCOMPARE(w.beeps, 1);
    QCOMPARE(w.window.mistakesBox->text(), u"1"_s);
    QCOMPARE(w.window.messageLabel->text(), LimitMessage);
}

void PlayTest::doubleClickOnACellIsJudgedOnce()
{
    const PuzzleBook::Puzzle &p = PuzzleBook::puzzle1();
    PlayFixture w;
    w.setUp(u"1"_s);
    const int cell = firstEmptyCell(p);
    w.pick(p.solution[cell]);
    QTest::mouseDClick(w.window.windowHandle(), Qt::LeftButton, {}, w.centreOf(w.window.cells[cell]));
    QCOMPARE(w.window.cells[cell]->backColor(), PuzzleBook::PaletteColours[p.solution[cell] - 1]);
    QCOMPARE(w.beeps, 0); // no second judging of the now filled cell
    QCOMPARE(w.window.mistakesBox->text(), u"0"_s);
}

void PlayTest::solvedBoardStillJudgesClicks()
{
    const PuzzleBook::Puzzle &p = PuzzleBook::puzzle2();
    PlayFixture w;
    w.setUp(u"2"_s);
    w.tick(3725);
    fillAllEmptyCellsBut(w, p, -1);
    QCOMPARE(w.beeps, 1);
    w.tick(); // a tick that came in just as the board was finished

    w.clickCell(0);
    QCOMPARE(w.beeps, 3); // the mistake, then the success again
    QCOMPARE(w.window.mistakesBox->text(), u"1"_s);
    QCOMPARE(w.window.messageLabel->text(), solvedMessage(u" 1: 2: 6"_s));
}

void PlayTest::tenthMistakeOnASolvedBoardShowsSuccessLast()
{
    const PuzzleBook::Puzzle &p = PuzzleBook::puzzle1();
    PlayFixture w;
    w.setUp(u"1"_s);
    const int given = firstGivenCell(p);
    for (int i = 0; i < 9; ++i)
        w.clickCell(given);
    fillAllEmptyCellsBut(w, p, -1);
    QCOMPARE(w.window.mistakesBox->text(), u"9"_s);

    w.clickCell(given);
    QCOMPARE(w.window.mistakesBox->text(), u"10"_s);
    QCOMPARE(w.window.messageLabel->text(), solvedMessage(u" 0: 0: 0"_s));
    QCOMPARE(w.window.clock->interval(), 0);
}

void PlayTest::puzzle2AfterAPuzzle1Pick()
{
    PlayFixture w;
    w.setUp(u"1"_s);
    w.pick(3); // 寒
    PictureBox *swatch = w.window.swatch;
    QCOMPARE(swatch->picture(), w.window.puzzle1Symbols[2]->picture());

    w.setUp(u"2"_s);
    // The swatch keeps its puzzle-1 character until the next pick...
    QCOMPARE(swatch->picture(), w.window.puzzle1Symbols[2]->picture());
    QCOMPARE(swatch->backColor(), PuzzleBook::PaletteColours[2]);
    // ...but its colour names symbol 3, so 門 lands where 3 belongs.
    const PuzzleBook::Puzzle &p = PuzzleBook::puzzle2();
    int cell = 0;
    while (p.givens[cell] != 0 || p.solution[cell] != 3)
        ++cell;
    w.clickCell(cell);
    QCOMPARE(w.beeps, 0);
    QCOMPARE(w.window.cells[cell]->backColor(), PuzzleBook::PaletteColours[2]);
    QCOMPARE(w.window.cells[cell]->picture(), w.window.puzzle2Symbols[2]->picture());
}

void PlayTest::pressReleasedElsewherePlacesTheSymbolJudged()
{
    // A press on a palette box released off it records that box without a
    // click, so the swatch keeps the earlier symbol. Judging follows the
    // swatch; the placement must show that same symbol, not the pressed one.
    const PuzzleBook::Puzzle &p = PuzzleBook::puzzle1();
    PlayFixture w;
    w.setUp(u"1"_s);
    const int cell = firstEmptyCell(p);
    const int symbol = p.solution[cell];
    const int other = symbol % 9 + 1;
    w.pick(symbol);
    w.drag(w.window.palette[other - 1], w.window.swatch);
    QCOMPARE(w.window.swatch->backColor(), PuzzleBook::PaletteColours[symbol - 1]);

    w.clickCell(cell);
    QCOMPARE(w.beeps, 0);
    QCOMPARE(w.window.cells[cell]->backColor(), PuzzleBook::PaletteColours[symbol - 1]);
    QCOMPARE(w.window.cells[cell]->picture(), w.window.puzzle1Symbols[symbol - 1]->picture());
}

void PlayTest::aColourNoPaletteBoxCarriesIsNeverRight()
{
    // Judging compares colours, placing copies the palette box of the
    // swatch's colour. Should swatch and overlay ever agree on a colour
    // that is no symbol, there is nothing to place: it is a mistake.
    const ColourValue noSymbol = 0x00123456;
    PlayFixture w;
    w.setUp(u"1"_s);
    const int cell = firstEmptyCell(PuzzleBook::puzzle1());
    w.window.swatch->setBackColor(noSymbol);
    w.window.answerOverlays[cell]->setBackColor(noSymbol);
    w.clickCell(cell);
    QVERIFY(w.game.isEmpty(cell));
    QCOMPARE(w.beeps, 1);
    QCOMPARE(w.window.mistakesBox->text(), u"1"_s);
}

void PlayTest::eventsAfterTheGameIsGoneReachNothing()
{
    // The window may outlive the game (a test, or a window closing late):
    // its clicks and ticks must then go nowhere, not into freed memory.
    GameWindow window;
    window.clock->setDrivenByWallClock(false);
    int beeps = 0;
    window.setBeeper([&beeps] { ++beeps; });
    {
        Game game(window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {},
                          window.setUpButton->geometry().center());
        QCOMPARE(window.timeBox->text(), u" 0: 0: 0"_s);
    }
    const QStringList shown{window.timeBox->text(), window.mistakesBox->text(), window.puzzleNumberBox->text()};
    emit window.clock->ticked();
    for (const QWidget *control : std::initializer_list<const QWidget *>{
             window.cells[0], window.palette[0], window.setUpButton, window.answerButton,
             window.stepUpButton, window.stepDownButton})
        QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {},
                          control->mapTo(&window, control->rect().center()));
    QCOMPARE((QStringList{window.timeBox->text(), window.mistakesBox->text(), window.puzzleNumberBox->text()}),
             shown);
    QVERIFY(!window.answerOverlays[0]->isVisible());
    QCOMPARE(window.swatch->backColor(), PaleBlue);
    QCOMPARE(beeps, 0);
}

void PlayTest::clicksBeforeAnySetUpAreIgnored()
{
    // With the overlays hidden and no puzzle laid out, the cells are not
    // grey: judging them would count a mistake and then find the board
    // "complete". Such clicks do nothing at all.
    PlayFixture w;
    w.click(w.window.answerButton);
    QVERIFY(!w.window.answerOverlays[0]->visible());
    w.pick(1);
    for (int cell : {0, 40, 80})
        w.clickCell(cell);
    QCOMPARE(w.beeps, 0);
    QCOMPARE(w.game.mistakesMade(), 0);
    QCOMPARE(w.window.mistakesBox->text(), QString());
    QCOMPARE(w.window.messageLabel->text(), QString());
    QCOMPARE(w.window.timeBox->text(), u"-1:-1:-1"_s);
    QCOMPARE(w.window.cells[0]->backColor(), DefaultBackColour);

    w.setUp(u"5"_s); // a set-up with no puzzle lays out no board either
    w.clickCell(40);
    QCOMPARE(w.beeps, 0);
    QCOMPARE(w.window.mistakesBox->text(), u"0"_s);
}

void PlayTest::answerView_data()
{
    QTest::addColumn<bool>("setUpFirst");
    QTest::newRow("before any set-up, hides then shows the empty overlays") << false;
    QTest::newRow("during a game, shows then hides the solution") << true;
}

void PlayTest::answerView()
{
    QFETCH(bool, setUpFirst);
    PlayFixture w;
    if (setUpFirst) {
        w.setUp(u"1"_s);
        w.pick(1);
        w.tick(12);
    }
    const bool shownAtFirst = w.window.answerOverlays[0]->visible();
    QCOMPARE(shownAtFirst, !setUpFirst);
    const QStringList board = w.board();
    const QString mistakes = w.window.mistakesBox->text();
    const int interval = w.window.clock->interval();

    w.click(w.window.answerButton);
    for (const PictureBox *overlay : w.window.answerOverlays)
        QCOMPARE(overlay->visible(), !shownAtFirst);
    if (setUpFirst) {
        // While the solution is shown, clicks land on it: nothing is judged.
        for (int cell = 0; cell < GameWindow::CellCount; ++cell)
            w.clickCell(cell);
        QCOMPARE(w.beeps, 0);
        w.tick(); // the clock goes on
        QCOMPARE(w.window.timeBox->text(), u" 0: 0: 13"_s);
    }
    QCOMPARE(w.board(), board);
    QCOMPARE(w.window.mistakesBox->text(), mistakes);
    QCOMPARE(w.window.clock->interval(), interval);

    w.click(w.window.answerButton);
    for (const PictureBox *overlay : w.window.answerOverlays)
        QCOMPARE(overlay->visible(), shownAtFirst);
}

void PlayTest::setUpWhileAnswerShownHidesIt()
{
    PlayFixture w;
    w.setUp(u"1"_s);
    w.click(w.window.answerButton);
    QVERIFY(w.window.answerOverlays[0]->visible());
    w.setUp(u"2"_s);
    verifyLaidOut(w, 2);
}

void PlayTest::stepper_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("up");
    QTest::addColumn<QString>("shown");
    QTest::newRow("150 up is capped at 100") << u"150"_s << true << u"100"_s;
    QTest::newRow("150 down is 149") << u"150"_s << false << u"149"_s;
    QTest::newRow("0.5 up is 1.5") << u"0.5"_s << true << u"1.5"_s;
    QTest::newRow("0.5 down is 1") << u"0.5"_s << false << u"1"_s;
    QTest::newRow("1 down stays 1") << u"1"_s << false << u"1"_s;
    QTest::newRow("100 up stays 100") << u"100"_s << true << u"100"_s;
    QTest::newRow("99 up is 100") << u"99"_s << true << u"100"_s;
    QTest::newRow("99.5 up stops at 100") << u"99.5"_s << true << u"100"_s;
    QTest::newRow("1.5 down stops at 1") << u"1.5"_s << false << u"1"_s;
    QTest::newRow("0.1 up is 1.1 exactly") << u"0.1"_s << true << u"1.1"_s;
    QTest::newRow("full-width 2 up is 3") << u"２"_s << true << u"3"_s;
    QTest::newRow("-0 up is 1") << u"-0"_s << true << u"1"_s;
    QTest::newRow("abc up is 1") << u"abc"_s << true << u"1"_s;
    QTest::newRow("abc down is 1") << u"abc"_s << false << u"1"_s;
    QTest::newRow("empty up is 1") << QString() << true << u"1"_s;
}

void PlayTest::stepper()
{
    QFETCH(QString, typed);
    QFETCH(bool, up);
    QFETCH(QString, shown);
    PlayFixture w;
    w.type(typed);
    w.click(up ? w.window.stepUpButton : w.window.stepDownButton);
    QCOMPARE(w.window.puzzleNumberBox->text(), shown);
    // Stepping sets no puzzle.
    QCOMPARE(w.window.clock->interval(), 0);
    QCOMPARE(w.window.messageLabel->text(), QString());
}

void PlayTest::cleanup()
{
    // Each test's window is gone with it; nothing is left open behind.
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

QTEST_MAIN(PlayTest)
#include "tst_play.moc"
