// The keyboard cursor as a value: where each cursor key takes it from the
// corners, the edges and the middle of the board and of the palette, and
// when a key is at an edge or no move at all. A key goes the way the
// game's cursors take it: the key table's command in that area, then the
// cursor's step.

#include "keys/gridcursor.h"

#include <QTest>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(Keys::Area)

namespace {

// What a key did, in words: "to 10", "left edge", "no move".
QString said(const GridCursor::Step &step, int current)
{
    switch (step.kind) {
    case GridCursor::Step::Kind::Moved: return u"to %1"_s.arg(current);
    case GridCursor::Step::Kind::NotAMove: return u"no move"_s;
    case GridCursor::Step::Kind::AtEdge: break;
    }
    switch (step.edge) {
    case Qt::LeftEdge: return u"left edge"_s;
    case Qt::RightEdge: return u"right edge"_s;
    case Qt::TopEdge: return u"top edge"_s;
    case Qt::BottomEdge: break;
    }
    return u"bottom edge"_s;
}

// A key pressed on a cursor in `area`, as the game's cursors press it;
// a key the table does not hold there never reaches the cursor.
std::optional<GridCursor::Step> pressed(GridCursor &cursor, Keys::Area area, Qt::Key key)
{
    const std::optional<Keys::Given> given = Keys::commandOf(area, key, Qt::NoModifier);
    if (!given)
        return std::nullopt;
    return cursor.step(given->command);
}

// From a start, what each key does: Left, Right, Up, Down, Home, End.
struct Start {
    const char *where;
    Keys::Area area;
    int boxes, columns, from;
    const char *left, *right, *up, *down, *home, *end;
};
using enum Keys::Area;
constexpr Start Starts[] = {
    // The board: 81 cells, 9 to a row.
    {"board's top left corner", Board, 81, 9, 0, "left edge", "to 1", "top edge", "to 9", "left edge", "to 8"},
    {"board's top right corner", Board, 81, 9, 8, "to 7", "right edge", "top edge", "to 17", "to 0", "right edge"},
    {"board's bottom left corner", Board, 81, 9, 72, "left edge", "to 73", "to 63", "bottom edge", "left edge", "to 80"},
    {"board's bottom right corner", Board, 81, 9, 80, "to 79", "right edge", "to 71", "bottom edge", "to 72", "right edge"},
    {"board's top edge", Board, 81, 9, 4, "to 3", "to 5", "top edge", "to 13", "to 0", "to 8"},
    {"board's bottom edge", Board, 81, 9, 76, "to 75", "to 77", "to 67", "bottom edge", "to 72", "to 80"},
    {"board's left edge", Board, 81, 9, 36, "left edge", "to 37", "to 27", "to 45", "left edge", "to 44"},
    {"board's right edge", Board, 81, 9, 44, "to 43", "right edge", "to 35", "to 53", "to 36", "right edge"},
    {"board's middle", Board, 81, 9, 40, "to 39", "to 41", "to 31", "to 49", "to 36", "to 44"},
    // The palette: nine boxes in one row.
    {"palette's first box", Palette, 9, 9, 0, "left edge", "to 1", "top edge", "bottom edge", "left edge", "to 8"},
    {"palette's middle box", Palette, 9, 9, 4, "to 3", "to 5", "top edge", "bottom edge", "to 0", "to 8"},
    {"palette's last box", Palette, 9, 9, 8, "to 7", "right edge", "top edge", "bottom edge", "to 0", "right edge"},
};

} // namespace

class GridCursorTest : public QObject
{
    Q_OBJECT
private slots:
    void eachKeyFromEachPlace_data();
    void eachKeyFromEachPlace();
    void startsOnTheFirstBoxWithNoKeyUsed();
    void anyKeyOrTabCountsAsUsingTheKeyboard_data();
    void anyKeyOrTabCountsAsUsingTheKeyboard();
};

void GridCursorTest::eachKeyFromEachPlace_data()
{
    QTest::addColumn<Keys::Area>("area");
    QTest::addColumn<int>("boxes");
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("did");
    for (const Start &s : Starts) {
        const std::tuple<Qt::Key, const char *, const char *> keys[] = {
            {Qt::Key_Left, "Left", s.left}, {Qt::Key_Right, "Right", s.right}, {Qt::Key_Up, "Up", s.up},
            {Qt::Key_Down, "Down", s.down}, {Qt::Key_Home, "Home", s.home},    {Qt::Key_End, "End", s.end},
        };
        for (const auto &[key, name, did] : keys)
            QTest::addRow("%s from the %s", name, s.where)
                << s.area << s.boxes << s.columns << s.from << int(key) << QString::fromLatin1(did);
        // Keys that are not moves leave the cursor where it is.
        QTest::addRow("Space from the %s", s.where)
            << s.area << s.boxes << s.columns << s.from << int(Qt::Key_Space) << u"no move"_s;
    }
}

void GridCursorTest::eachKeyFromEachPlace()
{
    QFETCH(Keys::Area, area);
    QFETCH(int, boxes);
    QFETCH(int, columns);
    QFETCH(int, from);
    QFETCH(int, key);
    QFETCH(QString, did);
    GridCursor cursor(boxes, columns);
    cursor.moveTo(from);
    const std::optional<GridCursor::Step> step = pressed(cursor, area, Qt::Key(key));
    QVERIFY2(step, "the key table holds no such key there");
    QCOMPARE(said(*step, cursor.current()), did);
    if (step->kind != GridCursor::Step::Kind::Moved)
        QCOMPARE(cursor.current(), from);
}

void GridCursorTest::startsOnTheFirstBoxWithNoKeyUsed()
{
    const GridCursor cursor(81, 9);
    QCOMPARE(cursor.current(), 0);
    QVERIFY(!cursor.keyUsed());
}

void GridCursorTest::anyKeyOrTabCountsAsUsingTheKeyboard_data()
{
    QTest::addColumn<int>("key"); // 0: reached by Tab
    QTest::newRow("an arrow that moves") << int(Qt::Key_Right);
    QTest::newRow("an arrow at the edge") << int(Qt::Key_Left);
    QTest::newRow("a key that is no move") << int(Qt::Key_Space);
    QTest::newRow("arriving by Tab") << 0;
}

void GridCursorTest::anyKeyOrTabCountsAsUsingTheKeyboard()
{
    QFETCH(int, key);
    GridCursor cursor(9, 9);
    if (key)
        QVERIFY(pressed(cursor, Keys::Area::Palette, Qt::Key(key)));
    else
        cursor.useKeyboard();
    QVERIFY(cursor.keyUsed());
    // A jump made for the player (N to the next empty cell) is no key of
    // the cursor's own.
    GridCursor jumped(81, 9);
    jumped.moveTo(40);
    QVERIFY(!jumped.keyUsed());
}

QTEST_APPLESS_MAIN(GridCursorTest)
#include "tst_gridcursor.moc"
