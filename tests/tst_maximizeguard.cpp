// On Wayland the window of fixed size takes whatever size the compositor
// gives it while maximized (weston ends a program whose window does not),
// keeps the game in progress, and is fixed at its own size again once back
// to normal. Qt's offscreen platform answers a maximize as a compositor
// does, with the screen's size.

#include "playfixture.h"

#include "desktop/maximizeguard.h"

#include <QWindow>

class MaximizeGuardTest : public QObject
{
    Q_OBJECT
private slots:
    void maximizingKeepsTheGameAndTheSizeComesBack_data();
    void maximizingKeepsTheGameAndTheSizeComesBack();
};

void MaximizeGuardTest::maximizingKeepsTheGameAndTheSizeComesBack_data()
{
    QTest::addColumn<Qt::WindowState>("state");
    QTest::newRow("maximized from the title bar") << Qt::WindowMaximized;
    QTest::newRow("full screen") << Qt::WindowFullScreen;
}

void MaximizeGuardTest::maximizingKeepsTheGameAndTheSizeComesBack()
{
    QFETCH(Qt::WindowState, state);
    PlayFixture w;
    new MaximizeGuard(w.window);
    const QSize ownSize = w.window.size();
    const QRect cellPlace = w.window.cells[0]->geometry();
    w.setUp(u"1"_qs);
    w.pick(9);
    w.clickCell(0);
    const QStringList board = w.board();
    QCOMPARE(board.first().at(0), u'9');

    // As Qt's title bar asks, on the window rather than the widget. Qt's
    // Wayland plugin bounds the size the compositor then gives by the
    // window's maximum size, so that must be lifted before the answer comes.
    w.window.windowHandle()->setWindowStates(state);
    const QSize screen = w.window.screen()->geometry().size();
    QVERIFY2(w.window.maximumWidth() >= screen.width() && w.window.maximumHeight() >= screen.height(),
             "the window is still held at its own size when the compositor answers");
    QTRY_COMPARE(w.window.windowState() & state, state);
    QVERIFY2(w.window.width() > ownSize.width() && w.window.height() > ownSize.height(),
             "the window did not take the size it was given");
    QCOMPARE(w.window.cells[0]->geometry(), cellPlace); // controls keep their places
    QCOMPARE(w.board(), board);

    w.window.windowHandle()->setWindowStates(Qt::WindowNoState);
    QTRY_COMPARE(w.window.windowState() & state, Qt::WindowStates());
    QTRY_COMPARE(w.window.size(), ownSize);
    QCOMPARE(w.window.minimumSize(), ownSize);
    QCOMPARE(w.window.maximumSize(), ownSize); // fixed again
    QCOMPARE(w.board(), board);
    w.clickCell(1); // and the game goes on
    QCOMPARE(w.beeps, 1);
}

QTEST_MAIN(MaximizeGuardTest)
#include "tst_maximizeguard.moc"
