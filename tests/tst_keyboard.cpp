// Playing without a mouse: keys go to the active window, as a player's do,
// and the tests look at what the window then shows.

#include "readerfixture.h"

#include "game/numbers.h"

#include <QAccessible>
#include <QApplication>

using namespace Qt::StringLiterals;

namespace {

// The cells whose face differs from the laid-out puzzle, as "cell=symbol"
// ('.' for an empty cell), or "-" while no puzzle is laid out.
QString changedCells(const PlayFixture &w)
{
    const PuzzleBook::Puzzle *puzzle = PuzzleBook::puzzleNumbered(readNumber(w.window.puzzleNumberBox->text()));
    if (!w.game.puzzleLaidOut() || !puzzle)
        return u"-"_s;
    const QString board = w.board().join(QString());
    QStringList changed;
    for (int cell = 0; cell < PuzzleBook::CellCount; ++cell) {
        const int given = puzzle->givens[cell];
        const QChar expected = given ? QChar(u'0' + given) : QChar(u'.');
        if (board[cell] != expected)
            changed << u"%1=%2"_s.arg(cell).arg(board[cell]);
    }
    return changed.join(u' ');
}

// The symbol the swatch shows, 0 for none yet.
int swatchSymbol(const PlayFixture &w)
{
    const QChar c = PlayFixture::symbolChar(w.window.swatch->background());
    return c.isDigit() ? c.digitValue() : 0;
}

} // namespace

class KeyboardTest : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void startsWithTheFocusInTheNumberBox();
    void tabGoesThroughTheControlsInReadingOrder();
    void keys_data();
    void keys();
    void cursorKeys_data();
    void cursorKeys();
    void reviewKeysChangeNothingOnScreen();
    void ringIsDrawnOnlyAfterAKey();
    void ringStandsOutOnAnyCell_data();
    void ringStandsOutOnAnyCell();
    void shownAnswerRefusesClicksOnItsCellsRim_data();
    void shownAnswerRefusesClicksOnItsCellsRim();
};

void KeyboardTest::startsWithTheFocusInTheNumberBox()
{
    PlayFixture w;
    QCOMPARE(QApplication::focusWidget(), w.window.puzzleNumberBox);
}

void KeyboardTest::tabGoesThroughTheControlsInReadingOrder()
{
    // The board and palette are one stop each; the mistakes and time boxes,
    // which only the game writes, are passed over.
    PlayFixture w;
    const GameWindow &g = w.window;
    const QList<QWidget *> forward{g.stepUpButton, g.stepDownButton, g.setUpButton, g.answerButton,
                                   g.paletteCursor, g.boardCursor, g.puzzleNumberBox};
    const QList<QWidget *> backward{g.boardCursor, g.paletteCursor, g.answerButton, g.setUpButton,
                                    g.stepDownButton, g.stepUpButton, g.puzzleNumberBox};
    const auto visit = [&w](const QString &key, qsizetype stops) {
        QList<QWidget *> seen;
        for (qsizetype i = 0; i < stops; ++i) {
            w.press(key);
            seen << QApplication::focusWidget();
        }
        return seen;
    };
    QCOMPARE(visit(u"Tab"_s, forward.size()), forward);
    QCOMPARE(visit(u"Shift+Tab"_s, backward.size()), backward);
}

void KeyboardTest::keys_data()
{
    // Puzzle 1's first rows: solution 968512473 / 534678219, givens
    // 060002400 / 030000010. From the number box, Shift+Tab reaches the
    // board and a second Shift+Tab the palette.
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("changed"); // cells placed since set-up
    QTest::addColumn<int>("swatch");
    QTest::addColumn<QString>("mistakes");
    QTest::addColumn<QString>("number");

    QTest::newRow("Return in the number box sets up the puzzle") << u"Return"_s << u""_s << 0 << u"0"_s << u"1"_s;
    QTest::newRow("the keypad's Enter sets up too") << u"Num+Enter"_s << u""_s << 0 << u"0"_s << u"1"_s;
    // As a one-line box takes Return: with any modifier held.
    QTest::newRow("Shift+Return in the number box sets up too") << u"Shift+Return"_s << u""_s << 0 << u"0"_s << u"1"_s;
    QTest::newRow("Ctrl+Return sets up too") << u"Ctrl+Return"_s << u""_s << 0 << u"0"_s << u"1"_s;
    QTest::newRow("Up and Down step the number") << u"Up Up Up Down"_s << u"-"_s << 0 << u""_s << u"3"_s;
    QTest::newRow("the keypad's Up and Down step it too") << u"Num+Up Num+Up Num+Up Num+Down"_s << u"-"_s << 0
                                                          << u""_s << u"3"_s;
    QTest::newRow("the keypad's Down stops at 1") << u"Num+Down"_s << u"-"_s << 0 << u""_s << u"1"_s;
    QTest::newRow("digits still type a number") << u"Backspace 2 Return"_s << u""_s << 0 << u"0"_s << u"2"_s;
    QTest::newRow("a digit on the board picks that symbol") << u"Return Shift+Tab:board 9"_s << u""_s << 9 << u"0"_s << u"1"_s;
    QTest::newRow("Space places it under the cursor, first the top left")
        << u"Return Shift+Tab:board 9 Space"_s << u"0=9"_s << 9 << u"0"_s << u"1"_s;
    QTest::newRow("Return on the board places too") << u"Return Shift+Tab:board 9 Return"_s << u"0=9"_s << 9 << u"0"_s << u"1"_s;
    QTest::newRow("the keypad's Enter on the board places too")
        << u"Return Shift+Tab:board 9 Num+Enter"_s << u"0=9"_s << 9 << u"0"_s << u"1"_s;
    QTest::newRow("the keypad's digits pick too") << u"Return Shift+Tab:board Num+9 Space"_s << u"0=9"_s << 9 << u"0"_s << u"1"_s;
    QTest::newRow("the cursor stops at the top and left edges")
        << u"Return Shift+Tab:board Left Up 9 Space"_s << u"0=9"_s << 9 << u"0"_s << u"1"_s;
    QTest::newRow("End goes to the end of the row") << u"Return Shift+Tab:board End 3 Space"_s << u"8=3"_s << 3 << u"0"_s << u"1"_s;
    QTest::newRow("Home goes back to its start")
        << u"Return Shift+Tab:board End Home 9 Space"_s << u"0=9"_s << 9 << u"0"_s << u"1"_s;
    // Rows away from the top, where a cursor going to row 0 or wrapping
    // round places the symbol in a cell whose solution it is not.
    QTest::newRow("End on the second row goes to the end of that row")
        << u"Return Shift+Tab:board Down End 9 Space"_s << u"17=9"_s << 9 << u"0"_s << u"1"_s;
    QTest::newRow("Home on the second row goes to the start of that row")
        << u"Return Shift+Tab:board Down End Home 5 Space"_s << u"9=5"_s << 5 << u"0"_s << u"1"_s;
    QTest::newRow("Left at the start of the second row stays there")
        << u"Return Shift+Tab:board Down Left 5 Space"_s << u"9=5"_s << 5 << u"0"_s << u"1"_s;
    QTest::newRow("the cursor stops at the right edge")
        << u"Return Shift+Tab:board End Right Right Left 7 Space"_s << u"7=7"_s << 7 << u"0"_s << u"1"_s;
    QTest::newRow("Down moves a row") << u"Return Shift+Tab:board Down 5 Space"_s << u"9=5"_s << 5 << u"0"_s << u"1"_s;
    QTest::newRow("the cursor stops at the bottom edge")
        << u"Return Shift+Tab:board Down Down Down Down Down Down Down Down Down Down 4 Space"_s << u"72=4"_s << 4
        << u"0"_s << u"1"_s;
    QTest::newRow("a wrong symbol is a mistake") << u"Return Shift+Tab:board 1 Space"_s << u""_s << 1 << u"1"_s << u"1"_s;
    QTest::newRow("keys before any set-up place nothing") << u"Shift+Tab:board 1 Space"_s << u"-"_s << 1 << u""_s << u"1"_s;
    QTest::newRow("while the answer is shown Space places nothing")
        << u"Return Tab:answer Space Tab:board 9 Space"_s << u""_s << 9 << u"0"_s << u"1"_s;
    QTest::newRow("on the palette Right moves and Space picks")
        << u"Shift+Tab:palette Right Right Space"_s << u"-"_s << 3 << u""_s << u"1"_s;
    QTest::newRow("on the palette Left stops at the first box and Return picks")
        << u"Shift+Tab:palette Right Left Left Return"_s << u"-"_s << 1 << u""_s << u"1"_s;
    QTest::newRow("on the palette End goes to the last box") << u"Shift+Tab:palette End Space"_s << u"-"_s << 9
                                                             << u""_s << u"1"_s;
    QTest::newRow("digits pick on the palette too") << u"Shift+Tab:palette 4"_s << u"-"_s << 4 << u""_s << u"1"_s;
    QTest::newRow("Tab into the palette lands on the symbol picked on the board")
        << u"Return Shift+Tab:board 5 Shift+Tab:palette Right Space"_s << u""_s << 6 << u"0"_s << u"1"_s;
    QTest::newRow("a click's pick is where Tab lands too")
        << u"Return pick:7 Shift+Tab:palette Left Space"_s << u""_s << 6 << u"0"_s << u"1"_s;
    QTest::newRow("on the palette a digit picks but leaves the cursor")
        << u"Shift+Tab:palette 4 Right Space"_s << u"-"_s << 2 << u""_s << u"1"_s;
}

void KeyboardTest::keys()
{
    QFETCH(QString, keys);
    QFETCH(QString, changed);
    QFETCH(int, swatch);
    QFETCH(QString, mistakes);
    QFETCH(QString, number);
    PlayFixture w;
    w.play(keys);
    QCOMPARE(changedCells(w), changed);
    QCOMPARE(swatchSymbol(w), swatch);
    QCOMPARE(w.window.mistakesBox->text(), mistakes);
    QCOMPARE(w.window.puzzleNumberBox->text(), number);
    QCOMPARE(w.beeps, mistakes.isEmpty() ? 0 : mistakes.toInt());
}

void KeyboardTest::cursorKeys_data()
{
    // Every key that moves a cursor, from the corners, the middle of each
    // edge and the middle of the board (puzzle 1 laid out, for N) and of
    // the palette, on the main keys and the keypad's. The cursor is first
    // walked to its start by Down and Right from the top left.
    QTest::addColumn<QString>("area"); // "board" or "palette"
    QTest::addColumn<int>("start");
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("end");

    // Puzzle 1's empty cells around the starts: 0 2 3 4 7 8 9 | 35 | 38 40
    // 42 44 45 | 71 72 73 75 77 79 80.
    const QStringList keys{u"Left"_s, u"Right"_s, u"Up"_s, u"Down"_s, u"Home"_s, u"End"_s, u"N"_s, u"Shift+N"_s};
    struct Start {
        const char *name;
        int cell;
        int ends[8]; // after each of `keys`, in order
    };
    const Start board[] = {
        {"the top left corner", 0, {0, 1, 0, 9, 0, 8, 2, 80}},
        {"the top right corner", 8, {7, 8, 8, 17, 0, 8, 9, 7}},
        {"the bottom left corner", 72, {72, 73, 63, 72, 72, 80, 73, 71}},
        {"the bottom right corner", 80, {79, 80, 71, 80, 72, 80, 0, 79}},
        {"the top edge", 4, {3, 5, 4, 13, 0, 8, 7, 3}},
        {"the left edge", 36, {36, 37, 27, 45, 36, 44, 38, 35}},
        {"the right edge", 44, {43, 44, 35, 53, 36, 44, 45, 42}},
        {"the bottom edge", 76, {75, 77, 67, 76, 72, 80, 77, 75}},
        {"the middle", 40, {39, 41, 31, 49, 36, 44, 42, 38}},
    };
    // One row of nine: Up and Down stay, and N is no key there.
    const Start palette[] = {
        {"the first box", 0, {0, 1, 0, 0, 0, 8, 0, 0}},
        {"the middle box", 4, {3, 5, 4, 4, 0, 8, 4, 4}},
        {"the last box", 8, {7, 8, 8, 8, 0, 8, 8, 8}},
    };
    const auto addRows = [&keys](const char *area, const auto &starts) {
        for (const Start &start : starts) {
            for (qsizetype k = 0; k < keys.size(); ++k) {
                QTest::addRow("%s: %s from %s", area, qPrintable(keys[k]), start.name)
                    << QString::fromLatin1(area) << start.cell << keys[k] << start.ends[k];
                if (!keys[k].contains(u'N')) // the keypad has arrows, Home and End
                    QTest::addRow("%s: keypad %s from %s", area, qPrintable(keys[k]), start.name)
                        << QString::fromLatin1(area) << start.cell << u"Num+"_s + keys[k] << start.ends[k];
            }
        }
    };
    addRows("board", board);
    addRows("palette", palette);
}

void KeyboardTest::cursorKeys()
{
    QFETCH(QString, area);
    QFETCH(int, start);
    QFETCH(QString, key);
    QFETCH(int, end);
    ReaderFixture w;
    const bool onBoard = area == u"board"_s;
    const BoxCursor *cursor = onBoard ? w.window.boardCursor : w.window.paletteCursor;
    const int columns = onBoard ? PuzzleBook::GridSide : GameWindow::SymbolCount;
    QString walk = onBoard ? u"Return Shift+Tab:board"_s : u"Shift+Tab:palette"_s;
    for (int row = 0; row < start / columns; ++row)
        walk += u" Down"_s;
    for (int col = 0; col < start % columns; ++col)
        walk += u" Right"_s;
    w.press(walk);
    QCOMPARE(cursor->current(), start);
    w.press(key);
    QCOMPARE(cursor->current(), end);
    // The screen reader's focus follows the cursor.
    QCOMPARE(QAccessible::queryAccessibleInterface(const_cast<BoxCursor *>(cursor))->focusChild()->object(),
             cursor->boxes()[end]);
}

void KeyboardTest::reviewKeysChangeNothingOnScreen()
{
    // They only have something said: a sighted player beside a blind one
    // sees the same window, the same count and the same clock.
    PlayFixture w;
    w.press(u"Return Shift+Tab:board 9 Space Right"_s);
    w.tick(5);
    const QImage before = w.window.grab().toImage();
    w.press(u"R C B Shift+R Shift+C Shift+B E W H F1 Shift+E Shift+W Q Shift+Q"_s);
    QCOMPARE(w.window.grab().toImage(), before);
    QCOMPARE(w.window.boardCursor->current(), 1);
    QCOMPARE(w.beeps, 0);
    QCOMPARE(w.game.elapsedSeconds(), 5);
}

void KeyboardTest::ringIsDrawnOnlyAfterAKey()
{
    // A mouse player sees the window exactly as if there were no keyboard
    // cursors at all, whatever is clicked.
    PlayFixture w;
    w.setUp(u"1"_s);
    w.pick(9);
    w.clickCell(0);
    w.click(w.window.answerButton);
    const QImage played = w.window.grab().toImage();
    w.window.boardCursor->hide();
    w.window.paletteCursor->hide();
    QCOMPARE(w.window.grab().toImage(), played);
    w.window.boardCursor->show();
    w.window.paletteCursor->show();

    // Focus moved by the keyboard shows the ring; from the answer button
    // Tab goes to the palette, then the board.
    w.press(u"Tab"_s);
    QVERIFY(w.window.paletteCursor->ringShown());
    QVERIFY(!w.window.boardCursor->ringShown());
    QVERIFY(w.window.grab().toImage() != played);
    w.press(u"Tab"_s);
    QVERIFY(!w.window.paletteCursor->ringShown());
    QVERIFY(w.window.boardCursor->ringShown());
}

void KeyboardTest::ringStandsOutOnAnyCell_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<int>("cell");
    QTest::newRow("on an untouched cell") << u"Shift+Tab"_s << 0;
    QTest::newRow("on an empty grey cell") << u"Return Shift+Tab:board"_s << 0;
    QTest::newRow("on a starting symbol") << u"Return Shift+Tab:board Right"_s << 1;
    for (int symbol = 1; symbol <= 9; ++symbol) {
        // Puzzle 1's first row, solution 968512473, filled in by keyboard.
        const int cell = int(QStringLiteral("968512473").indexOf(QChar(u'0' + symbol)));
        QString keys = u"Return Shift+Tab:board"_s;
        for (int i = 0; i < cell; ++i)
            keys += u" Right"_s;
        QTest::addRow("on symbol %d placed", symbol) << keys + u" %1 Space"_s.arg(symbol) << cell;
    }
    QTest::newRow("over the shown answer") << u"Return Tab:answer Space Tab:board"_s << 0;
}

void KeyboardTest::ringStandsOutOnAnyCell()
{
    // Black, white, white, black from the cell's edge inwards: one of them
    // stands out from whatever the cell shows.
    QFETCH(QString, keys);
    QFETCH(int, cell);
    PlayFixture w;
    w.press(keys);
    QVERIFY(w.window.boardCursor->ringShown());
    const QImage shot = w.window.grab().toImage();
    const QRect place = w.window.cells[cell]->geometry();
    const QColor expected[] = {Qt::black, Qt::white, Qt::white, Qt::black};
    for (int depth = 0; depth < 4; ++depth) {
        const QRect ring = place.adjusted(depth, depth, -depth, -depth);
        for (const QPoint p : {ring.topLeft(), ring.bottomRight(), QPoint(ring.center().x(), ring.top()),
                               QPoint(ring.left(), ring.center().y())})
            QCOMPARE(shot.pixelColor(p), expected[depth]);
    }
}

void KeyboardTest::shownAnswerRefusesClicksOnItsCellsRim_data()
{
    // Points of a cell's one-pixel border, relative to its top left, where
    // the overlay in front leaves the rim uncovered. A cell's right and
    // bottom rims lie under the next cell or a block line, so the left and
    // top ones are where a click can reach the cell itself.
    QTest::addColumn<int>("cell");
    QTest::addColumn<QPoint>("point");
    QTest::newRow("window pixel 104, 50: cell 2's left rim") << 2 << QPoint(0, 26);
    QTest::newRow("an inner cell's left rim") << 10 << QPoint(0, 20);
    QTest::newRow("an inner cell's top rim") << 10 << QPoint(20, 0);
    QTest::newRow("an inner cell's top left corner") << 10 << QPoint(0, 0);
    QTest::newRow("the middle of a cell") << 10 << QPoint(20, 20);
}

void KeyboardTest::shownAnswerRefusesClicksOnItsCellsRim()
{
    // While the answer is shown no click on a cell is judged, not even one
    // on the rim the overlay leaves uncovered.
    PlayFixture w;
    w.setUp(u"1"_s);
    w.pick(1);
    w.click(w.window.answerButton);
    QFETCH(int, cell);
    QFETCH(QPoint, point);
    const QPoint target = w.window.cells[cell]->mapTo(&w.window, point);
    w.clickAt(target);
    QCOMPARE(w.beeps, 0);
    QCOMPARE(w.window.mistakesBox->text(), u"0"_s);

    w.click(w.window.answerButton); // hidden again: the click is judged
    QCOMPARE(w.window.childAt(target), w.window.cells[cell]);
    w.clickAt(target);
    QCOMPARE(w.beeps, 1); // symbol 1 is wrong in both cells
    QCOMPARE(w.window.mistakesBox->text(), u"1"_s);
}

void KeyboardTest::cleanup()
{
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

QTEST_MAIN(KeyboardTest)
#include "tst_keyboard.moc"
