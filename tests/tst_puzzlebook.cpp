// The built-in puzzles must be fair: a solved grid that obeys the rule, and
// starting cells that lead to that grid and to no other.

#include "puzzles/puzzlebook.h"

#include <QRect>
#include <QTest>

using PuzzleBook::Grid;
using PuzzleBook::GridSide;

namespace {

// Tells whether the symbol is absent from the cell's row, column and block. The cell itself is
// among those scanned, so it must not already hold the symbol; both callers pass a cell that is
// still 0.
bool fits(const Grid &grid, int cell, int symbol)
{
    const int row = PuzzleBook::rowOf(cell), col = PuzzleBook::colOf(cell);
    for (int i = 0; i < GridSide; ++i) {
        // Dividing and multiplying by 3 gives the block's top left, and i walks its nine cells in
        // reading order: for row 4, column 7 the corner is 3, 6, and i = 5 reaches row 4, column
        // 8.
        const int blockCell = PuzzleBook::indexOf(row / 3 * 3 + i / 3, col / 3 * 3 + i % 3);
        if (grid[PuzzleBook::indexOf(row, i)] == symbol || grid[PuzzleBook::indexOf(i, col)] == symbol
            || grid[blockCell] == symbol)
            return false;
    }
    return true;
}

// Counts completions by plain backtracking, stopping once `limit` are found.
int countCompletions(Grid &grid, int limit)
{
    const auto empty = std::find(grid.begin(), grid.end(), 0);
    // A full grid counts as one completion without a check of the symbols already in it; only
    // those placed here went through fits.
    if (empty == grid.end())
        return 1;
    const int cell = int(empty - grid.begin());
    int found = 0;
    for (int symbol = 1; symbol <= 9 && found < limit; ++symbol) {
        if (!fits(grid, cell, symbol))
            continue;
        grid[cell] = std::int16_t(symbol);
        // Passing on what is left of the limit keeps the total from exceeding it: with limit 2 and
        // one found, the deeper call stops at its first.
        found += countCompletions(grid, limit - found);
        // Emptying the cell again lets the next symbol be tried and hands the grid back to the
        // caller unchanged.
        grid[cell] = 0;
    }
    return found;
}

// Rebuilds the grid cell by cell, because in the finished grid each symbol would clash with itself
// in fits. A repeated pair is caught when its later cell is reached.
bool obeysRule(const Grid &grid)
{
    Grid check{};
    for (int cell = 0; cell < PuzzleBook::CellCount; ++cell) {
        if (grid[cell] < 1 || grid[cell] > 9 || !fits(check, cell, grid[cell]))
            return false;
        check[cell] = grid[cell];
    }
    return true;
}

} // namespace

class PuzzleBookTest : public QObject
{
    Q_OBJECT
private slots:
    void puzzleIsFair_data();
    void puzzleIsFair();
    void puzzleNumbers_data();
    void puzzleNumbers();
    void rowsColumnsAndBlocksEachCoverTheBoardOnce_data();
    void rowsColumnsAndBlocksEachCoverTheBoardOnce();
};

void PuzzleBookTest::puzzleIsFair_data()
{
    QTest::addColumn<const PuzzleBook::Puzzle *>("puzzle");
    QTest::addColumn<int>("givenCount");
    QTest::newRow("puzzle 1 has 24 starting cells") << &PuzzleBook::puzzle1() << 24;
    QTest::newRow("puzzle 2 has 23 starting cells") << &PuzzleBook::puzzle2() << 23;
}

void PuzzleBookTest::puzzleIsFair()
{
    QFETCH(const PuzzleBook::Puzzle *, puzzle);
    QFETCH(int, givenCount);

    QVERIFY2(obeysRule(puzzle->solution), "the solution repeats a symbol in a row, column or block");
    for (int cell = 0; cell < PuzzleBook::CellCount; ++cell) {
        const int given = puzzle->givens[cell];
        if (given != 0)
            QCOMPARE(given, int(puzzle->solution[cell]));
    }
    QCOMPARE(int(std::count_if(puzzle->givens.begin(), puzzle->givens.end(),
                               [](int v) { return v != 0; })),
             givenCount);

    // The search writes into its grid, so it works on a copy of the givens.
    Grid grid = puzzle->givens;
    // A limit of 2 is enough to tell none, one and several apart. As the solution obeys the rule
    // and agrees with the givens, a count of 1 means it is the only completion.
    QCOMPARE(countCompletions(grid, 2), 1);
}

Q_DECLARE_METATYPE(std::optional<double>)

void PuzzleBookTest::puzzleNumbers_data()
{
    QTest::addColumn<std::optional<double>>("number");
    QTest::addColumn<const PuzzleBook::Puzzle *>("puzzle");
    QTest::addColumn<bool>("firstSymbols");
    QTest::newRow("1 is puzzle 1") << std::optional(1.0) << &PuzzleBook::puzzle1() << true;
    QTest::newRow("2 is puzzle 2") << std::optional(2.0) << &PuzzleBook::puzzle2() << false;
    // The cast gives the null the column's pointer type, since QtTest checks each value against
    // the type of its column.
    QTest::newRow("1.5 is none") << std::optional(1.5) << (const PuzzleBook::Puzzle *)nullptr << false;
    QTest::newRow("3 is none") << std::optional(3.0) << (const PuzzleBook::Puzzle *)nullptr << false;
    QTest::newRow("0 is none") << std::optional(0.0) << (const PuzzleBook::Puzzle *)nullptr << false;
    QTest::newRow("no number is none") << std::optional<double>() << (const PuzzleBook::Puzzle *)nullptr << false;
}

void PuzzleBookTest::puzzleNumbers()
{
    QFETCH(std::optional<double>, number);
    QFETCH(const PuzzleBook::Puzzle *, puzzle);
    QFETCH(bool, firstSymbols);
    QCOMPARE(PuzzleBook::puzzleNumbered(number), puzzle);
    // False means only that the set is not Puzzle1, which is all the rows without a puzzle ask
    // for.
    QCOMPARE(PuzzleBook::symbolSetNumbered(number) == PuzzleBook::SymbolSet::Puzzle1, firstSymbols);
}

Q_DECLARE_METATYPE(PuzzleBook::Unit)

void PuzzleBookTest::rowsColumnsAndBlocksEachCoverTheBoardOnce_data()
{
    // The first and last cells of each kind's units 0 and 8, and how far
    // apart (in rows and columns) a unit's cells lie.
    QTest::addColumn<PuzzleBook::Unit>("unit");
    QTest::addColumn<QList<int>>("ends");
    QTest::addColumn<QSize>("span");
    QTest::newRow("rows, left to right") << PuzzleBook::Unit::Row << QList<int>{0, 8, 72, 80} << QSize(9, 1);
    QTest::newRow("columns, top to bottom") << PuzzleBook::Unit::Column << QList<int>{0, 72, 8, 80} << QSize(1, 9);
    // Block 0 ends at row 2, column 2, which is 2 * 9 + 2 = 20, and block 8 starts at row 6,
    // column 6, which is 60.
    QTest::newRow("blocks, in reading order") << PuzzleBook::Unit::Block << QList<int>{0, 20, 60, 80} << QSize(3, 3);
}

void PuzzleBookTest::rowsColumnsAndBlocksEachCoverTheBoardOnce()
{
    QFETCH(PuzzleBook::Unit, unit);
    QFETCH(QList<int>, ends);
    QFETCH(QSize, span);
    std::array<int, PuzzleBook::CellCount> seen{};
    for (int n = 0; n < GridSide; ++n) {
        QRect area;
        for (int cell : PuzzleBook::cellsOf(unit, n)) {
            ++seen[cell];
            QCOMPARE(PuzzleBook::unitOf(unit, cell), n);
            // Uniting with a null rectangle yields the other one, so the area grows from the first
            // cell to the bounding box of the unit, with columns as width.
            area |= QRect(PuzzleBook::colOf(cell), PuzzleBook::rowOf(cell), 1, 1);
        }
        QCOMPARE(area.size(), span);
    }
    // Counts gathered over all nine units show both gaps (0) and overlaps (2 or more).
    QVERIFY(std::all_of(seen.begin(), seen.end(), [](int times) { return times == 1; }));
    const auto first = PuzzleBook::cellsOf(unit, 0), last = PuzzleBook::cellsOf(unit, GridSide - 1);
    QCOMPARE((QList<int>{first.front(), first.back(), last.front(), last.back()}), ends);
}

QTEST_APPLESS_MAIN(PuzzleBookTest)
#include "tst_puzzlebook.moc"
