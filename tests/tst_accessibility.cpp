// What a screen reader finds in the window and hears during play, read
// through Qt's accessibility interfaces as an assistive tool reads them.

#include "playfixture.h"

#include <QAccessible>
#include <QApplication>

using namespace Qt::StringLiterals;

namespace {

QWidget *controlNamed(const GameWindow &g, const QString &name)
{
    const QHash<QString, QWidget *> controls{
        {u"cell 0"_s, g.cells[0]},           {u"cell 1"_s, g.cells[1]},
        {u"cell 2"_s, g.cells[2]},           {u"cell 3"_s, g.cells[3]},
        {u"palette box 0"_s, g.palette[0]},  {u"palette box 5"_s, g.palette[5]},
        {u"swatch"_s, g.swatch},             {u"number box"_s, g.puzzleNumberBox},
        {u"mistakes box"_s, g.mistakesBox},  {u"time box"_s, g.timeBox},
        {u"set-up button"_s, g.setUpButton}, {u"step-up button"_s, g.stepUpButton},
        {u"step-down button"_s, g.stepDownButton}, {u"board"_s, g.boardCursor},
        {u"palette"_s, g.paletteCursor},     {u"message"_s, g.messageLabel},
    };
    return controls.value(name);
}

QString keysForMistakes(int count)
{
    QString keys = u"Return Shift+Tab 1"_s; // 1 is wrong in puzzle 1's first cell
    for (int i = 0; i < count; ++i)
        keys += u" Space"_s;
    return keys;
}

} // namespace

class AccessibilityTest : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void namesAndRoles_data();
    void namesAndRoles();
    void treeHoldsNoDecorationsAndEveryBoxIsNamed();
    void whatHappensIsToldWhereThePlayerIs();
};

void AccessibilityTest::namesAndRoles_data()
{
    // Puzzle 1's first row: solution で彼ま暑さ寒岸来... as 968512473,
    // givens 060002400; symbols 暑さ寒サも彼岸まで.
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("role");
    QTest::addColumn<QString>("value");
    const int item = QAccessible::ListItem;
    QTest::newRow("a cell before any set-up") << u""_s << u"cell 0"_s << u"1行1列 空き"_s << item << u""_s;
    QTest::newRow("an empty cell") << u"Return"_s << u"cell 0"_s << u"1行1列 空き"_s << item << u""_s;
    QTest::newRow("a starting cell") << u"Return"_s << u"cell 1"_s << u"1行2列 彼"_s << item << u""_s;
    QTest::newRow("a cell after a placement") << u"Return Shift+Tab 9 Space"_s << u"cell 0"_s << u"1行1列 で"_s
                                              << item << u""_s;
    QTest::newRow("a cell says its solution while the answer is shown")
        << u"Return Tab Tab Tab Tab Space"_s << u"cell 2"_s << u"1行3列 ま"_s << item << u""_s;
    QTest::newRow("a cell of puzzle 2") << u"Backspace 2 Return"_s << u"cell 3"_s << u"1行4列 来"_s << item << u""_s;
    QTest::newRow("a palette box") << u""_s << u"palette box 0"_s << u"暑"_s << item << u""_s;
    QTest::newRow("a palette box of puzzle 2") << u"Backspace 2 Return"_s << u"palette box 5"_s << u"福"_s << item
                                               << u""_s;
    QTest::newRow("the swatch before a pick") << u""_s << u"swatch"_s << u"選択した文字 なし"_s
                                              << int(QAccessible::Graphic) << u""_s;
    QTest::newRow("the swatch after a pick") << u"Shift+Tab 3"_s << u"swatch"_s << u"選択した文字 寒"_s
                                             << int(QAccessible::Graphic) << u""_s;
    QTest::newRow("the number box") << u""_s << u"number box"_s << u"第…問"_s << int(QAccessible::EditableText)
                                    << u"1"_s;
    QTest::newRow("the mistakes box after a mistake") << keysForMistakes(1) << u"mistakes box"_s
                                                      << u"お手つき回数"_s << int(QAccessible::EditableText) << u"1"_s;
    QTest::newRow("the time box") << u"Return"_s << u"time box"_s << u"時間"_s << int(QAccessible::EditableText)
                                  << u" 0: 0: 0"_s;
    QTest::newRow("a button keeps its caption") << u""_s << u"set-up button"_s << u"問題セット"_s
                                                << int(QAccessible::Button) << u""_s;
    QTest::newRow("▲ says what it does") << u""_s << u"step-up button"_s << u"問題番号を増やす"_s
                                          << int(QAccessible::Button) << u""_s;
    QTest::newRow("▼ says what it does") << u""_s << u"step-down button"_s << u"問題番号を減らす"_s
                                          << int(QAccessible::Button) << u""_s;
    QTest::newRow("the board") << u""_s << u"board"_s << u"盤面"_s << int(QAccessible::List) << u""_s;
    QTest::newRow("the palette") << u""_s << u"palette"_s << u"使用することわざ"_s << int(QAccessible::List) << u""_s;
    QTest::newRow("the message after a loss") << keysForMistakes(10) << u"message"_s
                                              << u"お手つきを１０回したのでやり直しです。"_s
                                              << int(QAccessible::StaticText) << u""_s;
}

void AccessibilityTest::namesAndRoles()
{
    QFETCH(QString, keys);
    QFETCH(QString, control);
    QFETCH(QString, name);
    QFETCH(int, role);
    QFETCH(QString, value);
    PlayFixture w;
    w.press(keys);
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(controlNamed(w.window, control));
    QVERIFY(iface);
    QCOMPARE(iface->text(QAccessible::Name), name);
    QCOMPARE(int(iface->role()), role);
    if (!value.isEmpty())
        QCOMPARE(iface->text(QAccessible::Value), value);
}

void AccessibilityTest::treeHoldsNoDecorationsAndEveryBoxIsNamed()
{
    PlayFixture w;
    QList<QAccessibleInterface *> todo{QAccessible::queryAccessibleInterface(&w.window)};
    int nodes = 0, cells = 0;
    while (!todo.isEmpty()) {
        QAccessibleInterface *node = todo.takeFirst();
        ++nodes;
        for (int i = 0; i < node->childCount(); ++i) {
            QAccessibleInterface *child = node->child(i);
            QVERIFY(child);
            // A tool walks up as well as down.
            QCOMPARE(child->parent()->object(), node->object());
            QCOMPARE(node->indexOfChild(child), i);
            todo << child;
        }
        if (const auto *box = qobject_cast<const PictureBox *>(node->object())) {
            QVERIFY2(box->role() != PictureBox::Role::Decoration, "a decoration is in the tree");
            QVERIFY(!node->text(QAccessible::Name).isEmpty());
            cells += box->role() == PictureBox::Role::Cell;
        }
    }
    QCOMPARE(cells, GameWindow::CellCount);
    qInfo("%d nodes in the tree", nodes);
}

void AccessibilityTest::whatHappensIsToldWhereThePlayerIs()
{
    // Events only reach a live screen reader (the end-to-end test listens
    // on the real bus); here the state they carry is checked.
    PlayFixture w;
    const GameWindow &g = w.window;
    const auto reader = [](QObject *o) { return QAccessible::queryAccessibleInterface(o); };
    w.press(u"Return Shift+Tab Right"_s);
    QVERIFY2(reader(g.cells[1])->state().focused, "the cell under the cursor has the reader's focus");
    QVERIFY(!reader(g.cells[0])->state().focused);
    QCOMPARE(reader(g.boardCursor)->focusChild()->object(), g.cells[1]);

    w.press(u"Right 1 Space"_s); // cell 2: 1 is wrong
    QCOMPARE(reader(g.cells[2])->text(QAccessible::Description), u"お手つき回数 1回"_s);

    w.press(u"Space Space Space Space Space Space Space Space Space"_s);
    QCOMPARE(reader(g.cells[2])->text(QAccessible::Description), u"お手つきを１０回したのでやり直しです。"_s);

    w.press(u"Right"_s); // news told at one cell is not left behind there
    QCOMPARE(reader(g.cells[2])->text(QAccessible::Description), QString());
    QVERIFY(reader(g.cells[3])->state().focused);
}

void AccessibilityTest::cleanup()
{
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

QTEST_MAIN(AccessibilityTest)
#include "tst_accessibility.moc"
