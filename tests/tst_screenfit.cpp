// The window's frame is kept where it was asked to go if it fits on the
// screen's available area, else moved just enough to fit, and to the top
// left on a screen smaller than the window.

#include "desktop/screenfit.h"

#include <QTest>

class ScreenFitTest : public QObject
{
    Q_OBJECT
private slots:
    void frameFitsTheScreen_data();
    void frameFitsTheScreen();
};

// The game's frame as openbox draws it: the 681 × 669 inner area asked for
// at 51, 170, with a 1-pixel border and a 20-pixel title bar.
const QRect GameFrame(51, 170, 683, 690);

void ScreenFitTest::frameFitsTheScreen_data()
{
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QPoint>("topLeft");

    QTest::newRow("a 1920 × 1080 screen keeps the first position")
        << GameFrame << QRect(0, 0, 1920, 1080) << QPoint(51, 170);
    QTest::newRow("a frame touching the bottom edge stays")
        << GameFrame << QRect(0, 0, 1024, 860) << QPoint(51, 170);
    QTest::newRow("a 1366 × 768 screen moves it up just enough")
        << GameFrame << QRect(0, 0, 1366, 768) << QPoint(51, 78);
    QTest::newRow("a panel along the bottom counts as off the screen")
        << GameFrame << QRect(0, 0, 1366, 738) << QPoint(51, 48);
    QTest::newRow("a panel along the top is not covered")
        << GameFrame << QRect(0, 32, 1366, 736) << QPoint(51, 78);
    QTest::newRow("a narrow screen moves it left just enough")
        << GameFrame << QRect(0, 0, 720, 1280) << QPoint(37, 170);
    QTest::newRow("a panel on the left pushes it right")
        << GameFrame << QRect(64, 0, 1856, 1080) << QPoint(64, 170);
    QTest::newRow("an 800 × 600 screen, smaller than the window, gets its top left")
        << GameFrame << QRect(0, 0, 800, 600) << QPoint(51, 0);
    QTest::newRow("a 640 × 480 screen gets the frame's top left corner at its own")
        << GameFrame << QRect(0, 0, 640, 480) << QPoint(0, 0);
    QTest::newRow("a second screen to the right keeps it on that screen")
        << GameFrame.translated(1366, 0) << QRect(1366, 0, 1366, 768) << QPoint(1417, 78);
    QTest::newRow("a frame asked above and left of the screen comes in")
        << QRect(-20, -10, 683, 690) << QRect(0, 0, 1920, 1080) << QPoint(0, 0);
}

void ScreenFitTest::frameFitsTheScreen()
{
    QFETCH(QRect, frame);
    QFETCH(QRect, available);
    QFETCH(QPoint, topLeft);
    QCOMPARE(fittedTopLeft(frame, available), topLeft);
}

QTEST_APPLESS_MAIN(ScreenFitTest)
#include "tst_screenfit.moc"
