// Playing through the real window: what each control shows after a set-up,
// a solve, a loss and the answer view, and clicks at points of the window
// reaching the right move. The rules themselves are tested on the game
// value alone, in tst_game.

#include "playfixture.h"

#include <QApplication>

using namespace Qt::StringLiterals;
using PuzzleBook::Grid;
using TestSupport::firstCell;
using TestSupport::puzzleNumbered;
using TestSupport::rowsOf;

namespace {

const QString LimitMessage = u"お手つきは１０回までです。"_s;
const QString LostMessage = u"お手つきを１０回したのでやり直しです。"_s;

const std::array<PictureBox *, GameWindow::SymbolCount> &storeOf(const PlayFixture &w, int number)
{
    return number == 1 ? w.window.puzzle1Symbols : w.window.puzzle2Symbols;
}

// Picks each empty cell's solution symbol and places it, except `skip`.
void fillAllEmptyCellsBut(PlayFixture &w, const PuzzleBook::Puzzle &puzzle, int skip)
{
    TestSupport::fillAllBut(puzzle, skip, [&w](int symbol, int cell) {
        w.pick(symbol);
        w.clickCell(cell);
    });
}

// Checks that the window shows puzzle `number` as laid out, with the
// answer hidden: each symbol in its colour with its puzzle's picture.
void verifyLaidOut(const PlayFixture &w, int number)
{
    const PuzzleBook::Puzzle &puzzle = puzzleNumbered(number);
    const auto &store = storeOf(w, number);
    QCOMPARE(w.board(), rowsOf(puzzle.givens));
    for (int k = 0; k < GameWindow::SymbolCount; ++k) {
        const auto where = TestSupport::sayWhereOnFailure("palette box", k);
        QCOMPARE(w.window.palette[k]->picture(), store[k]->picture());
    }
    for (int cell = 0; cell < GameWindow::CellCount; ++cell) {
        const auto where = TestSupport::sayWhereOnFailure("cell", cell);
        const int given = puzzle.givens[cell];
        QCOMPARE(w.window.cells[cell]->picture(), given ? store[given - 1]->picture() : Picture());
        const int solution = puzzle.solution[cell];
        QVERIFY(!w.window.answerOverlays[cell]->visible());
        QCOMPARE(w.window.answerOverlays[cell]->face(),
                 (Face{Colours::Symbols[solution - 1], store[solution - 1]->picture()}));
    }
    for (int k = 0; k < GameWindow::BlockLineCount; ++k) {
        QCOMPARE(w.window.verticalBlockLines[k]->background(), Colours::PaleBlue);
        QCOMPARE(w.window.horizontalBlockLines[k]->background(), Colours::PaleBlue);
    }
}

} // namespace

class PlayTest : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void settingUpIsDrawn_data();
    void settingUpIsDrawn();
    void solvingAPuzzleIsDrawn();
    void tenthMistakeIsDrawn();
    void doubleClickOnACellIsJudgedOnce();
    void puzzle2AfterAPuzzle1Pick();
    void pressReleasedElsewherePlacesTheSymbolJudged();
    void onlyTheLeftButtonClicksACell_data();
    void onlyTheLeftButtonClicksACell();
    void answerView_data();
    void answerView();
    void stepButtonsRewriteTheNumberBox();
};

void PlayTest::settingUpIsDrawn_data()
{
    // What is played before the set-up: nothing, or a game of puzzle 1
    // with one symbol placed, one mistake and 30 seconds, perhaps with the
    // answer shown. The puzzle then laid out: 0 for none on an untouched
    // board, -1 for none over the game already on the board.
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("puzzle");
    QTest::newRow("1 lays out puzzle 1") << u"nothing"_s << u"1"_s << 1;
    QTest::newRow("a full-width ２ from an input method lays out puzzle 2") << u"nothing"_s << u"２"_s << 2;
    QTest::newRow("2 during a game lays out puzzle 2 over it")
        << u"a game"_s << u"2"_s << 2;
    QTest::newRow("2 while the answer is shown hides it") << u"a game with the answer shown"_s << u"2"_s << 2;
    QTest::newRow("3 leaves the untouched board but starts the counters") << u"nothing"_s << u"3"_s << 0;
    QTest::newRow("7 during a game leaves its board but starts the counters afresh")
        << u"a game"_s << u"7"_s << -1;
}

void PlayTest::settingUpIsDrawn()
{
    QFETCH(QString, before);
    QFETCH(QString, typed);
    QFETCH(int, puzzle);
    PlayFixture w;
    if (before != u"nothing") {
        const PuzzleBook::Puzzle &p = PuzzleBook::puzzle1();
        w.setUp(u"1"_s);
        const int empty = firstCell(p, false);
        w.pick(p.solution[empty]);
        w.clickCell(empty);
        w.clickCell(firstCell(p, true)); // a mistake
        w.tick(30);
        if (before.endsWith(u"shown"))
            w.click(w.window.answerButton);
    }
    const QStringList boardBefore = w.board();
    const bool answerShownBefore = w.window.answerOverlays[0]->visible();
    const int beepsBefore = w.beeps;

    w.setUp(typed);
    QCOMPARE(w.window.mistakesBox->text(), u"0"_s);
    COMPARE_TEXT(w.window.messageLabel->text(), LimitMessage);
    QCOMPARE(w.window.timeBox->text(), u" 0: 0: 0"_s);
    QVERIFY(w.window.clock->isRunning());
    QCOMPARE(w.beeps, beepsBefore);
    if (puzzle > 0) {
        verifyLaidOut(w, puzzle);
    } else {
        QCOMPARE(w.board(), boardBefore);
        QCOMPARE(w.window.answerOverlays[0]->visible(), answerShownBefore);
        const QColor lines = puzzle == 0 ? Colours::UntouchedBox : Colours::PaleBlue;
        QCOMPARE(w.window.verticalBlockLines[0]->background(), lines);
        for (int k = 0; k < GameWindow::SymbolCount; ++k) {
            const auto where = TestSupport::sayWhereOnFailure("palette box", k);
            QCOMPARE(w.window.palette[k]->picture(), w.window.puzzle1Symbols[k]->picture());
        }
    }
}

void PlayTest::solvingAPuzzleIsDrawn()
{
    const PuzzleBook::Puzzle &p = PuzzleBook::puzzle1();
    PlayFixture w;
    w.setUp(u"1"_s);
    const int last = firstCell(p, false, 40);
    fillAllEmptyCellsBut(w, p, last);
    w.tick(205);
    QCOMPARE(w.window.timeBox->text(), u" 0: 3: 25"_s);
    QCOMPARE(w.beeps, 0);

    w.pick(p.solution[last]);
    w.clickCell(last);
    QCOMPARE(w.board(), rowsOf(p.solution));
    for (int cell = 0; cell < GameWindow::CellCount; ++cell) {
        const auto where = TestSupport::sayWhereOnFailure("cell", cell);
        QCOMPARE(w.window.cells[cell]->picture(), w.window.puzzle1Symbols[p.solution[cell] - 1]->picture());
    }
    COMPARE_TEXT(w.window.messageLabel->text(), u"正解です。時間は 0: 3: 25でした。"_s);
    QCOMPARE(w.window.timeBox->text(), QString());
    QCOMPARE(w.window.mistakesBox->text(), u"0"_s);
    QVERIFY(!w.window.clock->isRunning());
    QCOMPARE(w.beeps, 1);
}

void PlayTest::tenthMistakeIsDrawn()
{
    PlayFixture w;
    const PuzzleBook::Puzzle &p = PuzzleBook::puzzle1();
    w.setUp(u"1"_s);
    w.tick(42);
    const int wrongCell = firstCell(p, false);
    w.pick(p.solution[wrongCell] % 9 + 1);
    for (int mistake = 1; mistake <= 9; ++mistake)
        w.clickCell(wrongCell);
    QCOMPARE(w.window.mistakesBox->text(), u"9"_s);
    COMPARE_TEXT(w.window.messageLabel->text(), LimitMessage);
    QVERIFY(w.window.clock->isRunning());

    w.clickCell(wrongCell);
    QCOMPARE(w.window.mistakesBox->text(), u"10"_s);
    COMPARE_TEXT(w.window.messageLabel->text(), LostMessage);
    QCOMPARE(w.window.timeBox->text(), QString());
    QVERIFY(!w.window.clock->isRunning());
    QCOMPARE(w.board(), rowsOf(p.givens));
    QCOMPARE(w.beeps, 10);

    // Lost: a click places nothing, but the frozen time comes back into
    // the time box.
    const int rightCell = firstCell(p, false, wrongCell + 1);
    w.pick(p.solution[rightCell]);
    w.clickCell(rightCell);
    QCOMPARE(w.board(), rowsOf(p.givens));
    QCOMPARE(w.window.timeBox->text(), u" 0: 0: 42"_s);
    QCOMPARE(w.beeps, 10);
}

void PlayTest::doubleClickOnACellIsJudgedOnce()
{
    // The second press of a double click is no new click: a hasty player
    // must not be charged a mistake on the cell just filled.
    const PuzzleBook::Puzzle &p = PuzzleBook::puzzle1();
    PlayFixture w;
    w.setUp(u"1"_s);
    const int cell = firstCell(p, false);
    w.pick(p.solution[cell]);
    QTest::mouseDClick(w.window.windowHandle(), Qt::LeftButton, {}, w.centreOf(w.window.cells[cell]));
    QCOMPARE(w.window.cells[cell]->background(), Colours::Symbols[p.solution[cell] - 1]);
    QCOMPARE(w.beeps, 0);
    QCOMPARE(w.window.mistakesBox->text(), u"0"_s);
}

void PlayTest::puzzle2AfterAPuzzle1Pick()
{
    PlayFixture w;
    w.setUp(u"1"_s);
    w.pick(3); // 寒
    PictureBox *swatch = w.window.swatch;
    QCOMPARE(swatch->face(), (Face{Colours::Symbols[2], w.window.puzzle1Symbols[2]->picture()}));

    w.setUp(u"2"_s);
    // The swatch keeps its puzzle-1 character until the next pick...
    QCOMPARE(swatch->face(), (Face{Colours::Symbols[2], w.window.puzzle1Symbols[2]->picture()}));
    // ...but it names symbol 3, so 門 lands where 3 belongs.
    const PuzzleBook::Puzzle &p = PuzzleBook::puzzle2();
    int cell = 0;
    while (p.givens[cell] != 0 || p.solution[cell] != 3)
        ++cell;
    w.clickCell(cell);
    QCOMPARE(w.beeps, 0);
    QCOMPARE(w.window.cells[cell]->face(), (Face{Colours::Symbols[2], w.window.puzzle2Symbols[2]->picture()}));
}

void PlayTest::pressReleasedElsewherePlacesTheSymbolJudged()
{
    // A press on a palette box released off it is no click, so the swatch
    // keeps the earlier symbol, and the placement shows that symbol, not
    // the one pressed.
    const PuzzleBook::Puzzle &p = PuzzleBook::puzzle1();
    PlayFixture w;
    w.setUp(u"1"_s);
    const int cell = firstCell(p, false);
    const int symbol = p.solution[cell];
    const int other = symbol % 9 + 1;
    w.pick(symbol);
    w.drag(w.window.palette[other - 1], w.window.swatch);
    QCOMPARE(w.window.swatch->background(), Colours::Symbols[symbol - 1]);

    w.clickCell(cell);
    QCOMPARE(w.beeps, 0);
    QCOMPARE(w.window.cells[cell]->face(),
             (Face{Colours::Symbols[symbol - 1], w.window.puzzle1Symbols[symbol - 1]->picture()}));
}

void PlayTest::onlyTheLeftButtonClicksACell_data()
{
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<bool>("places");
    QTest::newRow("the left button places the symbol picked") << Qt::LeftButton << true;
    QTest::newRow("the right button places nothing") << Qt::RightButton << false;
    QTest::newRow("the middle button places nothing") << Qt::MiddleButton << false;
}

void PlayTest::onlyTheLeftButtonClicksACell()
{
    QFETCH(Qt::MouseButton, button);
    QFETCH(bool, places);
    const PuzzleBook::Puzzle &p = PuzzleBook::puzzle1();
    PlayFixture w;
    w.setUp(u"1"_s);
    const int cell = firstCell(p, false);
    const int symbol = p.solution[cell];
    w.pick(symbol);
    w.clickAt(w.centreOf(w.window.cells[cell]), button);
    QCOMPARE(w.window.cells[cell]->background(), places ? Colours::Symbols[symbol - 1] : Colours::EmptyCell);
    QCOMPARE(w.beeps, 0);
}

void PlayTest::answerView_data()
{
    QTest::addColumn<bool>("setUpFirst");
    QTest::newRow("before any set-up, hides then shows the blank overlays") << false;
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

    w.click(w.window.answerButton);
    for (const PictureBox *overlay : w.window.answerOverlays)
        QCOMPARE(overlay->visible(), !shownAtFirst);
    if (setUpFirst) {
        // While the solution is shown a click on any cell is refused, and
        // the clock goes on.
        for (int cell = 0; cell < GameWindow::CellCount; ++cell)
            w.clickCell(cell);
        QCOMPARE(w.beeps, 0);
        w.tick();
        QCOMPARE(w.window.timeBox->text(), u" 0: 0: 13"_s);
    }
    QCOMPARE(w.board(), board);
    QCOMPARE(w.window.mistakesBox->text(), mistakes);

    w.click(w.window.answerButton);
    for (const PictureBox *overlay : w.window.answerOverlays)
        QCOMPARE(overlay->visible(), shownAtFirst);
}

void PlayTest::stepButtonsRewriteTheNumberBox()
{
    PlayFixture w;
    w.click(w.window.stepUpButton);
    QCOMPARE(w.window.puzzleNumberBox->text(), u"2"_s);
    w.click(w.window.stepUpButton);
    w.click(w.window.stepDownButton);
    QCOMPARE(w.window.puzzleNumberBox->text(), u"2"_s);
    // Stepping sets no puzzle up.
    QVERIFY(!w.window.clock->isRunning());
    QCOMPARE(w.window.messageLabel->text(), QString());
    QCOMPARE(w.window.verticalBlockLines[0]->background(), Colours::UntouchedBox);
}

void PlayTest::cleanup()
{
    // Each test's window is gone with it; nothing is left open behind.
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

QTEST_MAIN(PlayTest)
#include "tst_play.moc"
