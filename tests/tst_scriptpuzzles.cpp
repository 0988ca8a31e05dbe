// tests/e2e/support/puzzles, which the end-to-end tests and the benchmarks
// play the puzzles by, holds the game's own puzzles: every line is checked
// against the puzzle book, and no line goes unchecked.

#include "puzzles/puzzlebook.h"
#include "shellvalues.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// A grid as the file writes it: one digit a cell, in cell order.
QString digitsOf(const PuzzleBook::Grid &grid)
{
    QString digits;
    for (const std::int16_t symbol : grid)
        digits += QString::number(symbol);
    return digits;
}

// What the puzzle book says for each name of the file.
ShellValues bookValues()
{
    return {
        {u"puzzle1_solution"_s, digitsOf(PuzzleBook::puzzle1().solution)},
        {u"puzzle1_givens"_s, digitsOf(PuzzleBook::puzzle1().givens)},
        {u"puzzle2_solution"_s, digitsOf(PuzzleBook::puzzle2().solution)},
        {u"puzzle2_givens"_s, digitsOf(PuzzleBook::puzzle2().givens)},
    };
}

} // namespace

class ScriptPuzzlesTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void entryIsTheBooks_data();
    void entryIsTheBooks();
    void everyEntryIsChecked();

private:
    ShellValues file;
};

void ScriptPuzzlesTest::initTestCase()
{
    QString error;
    file = readShellValues(QStringLiteral(SCRIPT_PUZZLES_FILE), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

void ScriptPuzzlesTest::entryIsTheBooks_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("puzzle 1's solution is the book's") << u"puzzle1_solution"_s;
    QTest::newRow("puzzle 1's starting cells are the book's") << u"puzzle1_givens"_s;
    QTest::newRow("puzzle 2's solution is the book's") << u"puzzle2_solution"_s;
    QTest::newRow("puzzle 2's starting cells are the book's") << u"puzzle2_givens"_s;
}

void ScriptPuzzlesTest::entryIsTheBooks()
{
    QFETCH(QString, name);
    QVERIFY2(file.contains(name), qPrintable(u"no line for "_s + name));
    QCOMPARE(file.value(name), bookValues().value(name));
}

void ScriptPuzzlesTest::everyEntryIsChecked()
{
    QCOMPARE(file.keys(), bookValues().keys());
}

QTEST_APPLESS_MAIN(ScriptPuzzlesTest)
#include "tst_scriptpuzzles.moc"
