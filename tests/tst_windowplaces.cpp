// tests/e2e/support/window-places, which the end-to-end tests click and look
// by, says what the real window says: every line is checked against the
// window's title, size and controls' geometry, and no line goes unchecked.

#include "playfixture.h"
#include "shellvalues.h"

#include <QApplication>

#include <set>

using namespace Qt::StringLiterals;

namespace {

using Places = ShellValues;

// The result is compared as text with a line of the file, so the order and the single spaces
// count: {12, 8, 40, 40} becomes "12 8 40 40".
QString numbers(const std::vector<int> &values)
{
    QStringList words;
    for (int v : values)
        words << QString::number(v);
    return words.join(u' ');
}

// Position and size as x, y, width, height. The position is relative to the control's parent
// widget, not to the screen.
QString rectangle(const QWidget *control)
{
    const QRect r = control->geometry();
    return numbers({r.x(), r.y(), r.width(), r.height()});
}

// One value per column (or row) when every box in it shares it; a box out
// of line shows up as "mixed".
template<typename Boxes, typename Key, typename Value>
QString sharedValues(const Boxes &boxes, Key key, Value value, int keys)
{
    // One set per key. key(k) must stay within 0 to keys - 1, since the vector is indexed without
    // a bounds check.
    std::vector<std::set<int>> seen(keys);
    for (int k = 0; k < int(boxes.size()); ++k)
        seen[key(k)].insert(value(boxes[k]));
    QStringList words;
    // A set holding one value means its boxes agree: lefts {20, 20, 20} print "20", while {20, 20,
    // 21} keep two values and print "mixed". A key that no box maps to has an empty set and also
    // prints "mixed".
    for (const std::set<int> &values : seen)
        words << (values.size() == 1 ? QString::number(*values.begin()) : u"mixed"_s);
    return words.join(u' ');
}

// Widths and heights go into the same set, so a single number comes out only when every box is
// square and all are equal. One box of 40 by 41 among boxes of 40 by 40 leaves {40, 41}, which
// gives "mixed".
template<typename Boxes>
QString sharedSize(const Boxes &boxes)
{
    std::set<int> sides;
    for (const QWidget *box : boxes) {
        sides.insert(box->width());
        sides.insert(box->height());
    }
    return sides.size() == 1 ? QString::number(*sides.begin()) : u"mixed"_s;
}

// What the window itself says for each name of the file.
Places placesOf(const GameWindow &f)
{
    const auto column = [](int cell) { return PuzzleBook::colOf(cell); };
    const auto row = [](int cell) { return PuzzleBook::rowOf(cell); };
    const auto left = [](const QWidget *box) { return box->x(); };
    const auto top = [](const QWidget *box) { return box->y(); };
    // Gives every palette box a set of its own, so each left is listed separately.
    const auto each = [](int k) { return k; };
    // Puts all palette boxes into one set, so a single top comes out, or "mixed" if one box is off
    // the line.
    const auto first = [](int) { return 0; };
    return {
        {u"window_title"_s, f.windowTitle()},
        {u"window_size"_s, numbers({f.width(), f.height()})},
        {u"cell_lefts"_s, sharedValues(f.cells, column, left, PuzzleBook::GridSide)},
        {u"cell_tops"_s, sharedValues(f.cells, row, top, PuzzleBook::GridSide)},
        {u"cell_size"_s, sharedSize(f.cells)},
        {u"palette_lefts"_s, sharedValues(f.palette, each, left, GameWindow::SymbolCount)},
        {u"palette_top"_s, sharedValues(f.palette, first, top, 1)},
        {u"palette_size"_s, sharedSize(f.palette)},
        {u"swatch"_s, rectangle(f.swatch)},
        {u"number_box"_s, rectangle(f.puzzleNumberBox)},
        {u"step_up_button"_s, rectangle(f.stepUpButton)},
        {u"step_down_button"_s, rectangle(f.stepDownButton)},
        {u"set_up_button"_s, rectangle(f.setUpButton)},
        {u"answer_button"_s, rectangle(f.answerButton)},
        {u"mistakes_box"_s, rectangle(f.mistakesBox)},
        {u"time_box"_s, rectangle(f.timeBox)},
        {u"message_label"_s, rectangle(f.messageLabel)},
    };
}

} // namespace

class WindowPlacesTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void entryMatchesTheWindow_data();
    void entryMatchesTheWindow();
    void everyEntryIsChecked();

private:
    // Filled once by initTestCase and only read by the tests after that.
    Places file;
};

void WindowPlacesTest::initTestCase()
{
    // A failure here stops the run before any test compares against a file that was not read.
    QString error;
    file = readShellValues(QStringLiteral(WINDOW_PLACES_FILE), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

// Each row carries a key that placesOf also returns. A new name needs an entry there and a row
// here for its value to be compared.
void WindowPlacesTest::entryMatchesTheWindow_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("the title is the window's caption") << u"window_title"_s;
    QTest::newRow("the size is the window's inner size") << u"window_size"_s;
    QTest::newRow("each column of cells shares its left") << u"cell_lefts"_s;
    QTest::newRow("each row of cells shares its top") << u"cell_tops"_s;
    QTest::newRow("every cell is a square of the cell size") << u"cell_size"_s;
    QTest::newRow("each palette box is at its left") << u"palette_lefts"_s;
    QTest::newRow("the palette boxes share one top") << u"palette_top"_s;
    QTest::newRow("every palette box is a square of the palette size") << u"palette_size"_s;
    QTest::newRow("the swatch is where it says") << u"swatch"_s;
    QTest::newRow("the number box is where it says") << u"number_box"_s;
    QTest::newRow("the up arrow is where it says") << u"step_up_button"_s;
    QTest::newRow("the down arrow is where it says") << u"step_down_button"_s;
    QTest::newRow("the set-up button is where it says") << u"set_up_button"_s;
    QTest::newRow("the answer button is where it says") << u"answer_button"_s;
    QTest::newRow("the mistakes box is where it says") << u"mistakes_box"_s;
    QTest::newRow("the time box is where it says") << u"time_box"_s;
    QTest::newRow("the message label is where it says") << u"message_label"_s;
}

void WindowPlacesTest::entryMatchesTheWindow()
{
    QFETCH(QString, name);
    // Each row builds its own window, which is gone again before cleanup() runs.
    PlayFixture w;
    // Checked first so that a missing line is reported by name, not as a differing value.
    QVERIFY2(file.contains(name), qPrintable(u"no line for "_s + name));
    QCOMPARE(file.value(name), placesOf(w.window).value(name));
}

void WindowPlacesTest::everyEntryIsChecked()
{
    PlayFixture w;
    // Compares names only, and in both directions: a line the window has no value for fails, and
    // so does a window value without a line.
    QCOMPARE(file.keys(), placesOf(w.window).keys());
}

// Runs after each row, also after a failed one, and catches a top-level widget left behind that
// could affect the next.
void WindowPlacesTest::cleanup()
{
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

QTEST_MAIN(WindowPlacesTest)
#include "tst_windowplaces.moc"
