// The floor in bench/ is the figure the game's start-up is measured against:
// what the toolkit charges for a window like the game's. It is only that if
// it holds the game's window minus the pictures: every widget where the
// game has one, and every pixel the game's outside the boxes that show a
// picture. A change to the window's layout shows up here until the floor
// follows it.

#include "playfixture.h"

#include "bench/floor.h"

#include <QImage>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace {

// Every widget shown in the window, bottom to top, as its rectangle in the
// window. (The screen reader's news object is shown only to tell news.)
QList<QRect> placesIn(const QWidget &window)
{
    QList<QRect> places;
    for (const QWidget *widget : window.findChildren<QWidget *>())
        if (widget->isVisibleTo(&window))
            places << QRect(widget->mapTo(&window, QPoint()), widget->size());
    return places;
}

// The window at start as the player sees it first: shown, active, the
// number box's cursor steady.
QImage firstPicture(QWidget &window)
{
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window))
        qFatal("the window did not become active");
    return window.grab().toImage();
}

struct GameAtStart {
    QList<QRect> places;
    QImage picture;
    QList<QRect> pictureAreas; // the inner areas of the boxes showing a picture

    GameAtStart()
    {
        PlayFixture w;
        places = placesIn(w.window);
        picture = firstPicture(w.window);
        QList<const QWidget *> boxes{w.window.cover};
        for (int k = 0; k < GameWindow::SymbolCount; ++k)
            boxes << w.window.palette[k] << w.window.puzzle1Symbols[k] << w.window.puzzle2Symbols[k];
        for (const QWidget *box : boxes)
            pictureAreas << box->geometry().adjusted(1, 1, -1, -1);
    }
};

struct FloorAtStart {
    QList<QRect> places;
    QImage picture;

    FloorAtStart()
    {
        QWidget window;
        buildFloor(window);
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            qFatal("the floor was not exposed");
        places = placesIn(window);
        picture = firstPicture(window);
    }
};

QImage withAreasBlacked(QImage image, const QList<QRect> &areas)
{
    QPainter painter(&image);
    for (const QRect &area : areas)
        painter.fillRect(area, Qt::black);
    return image;
}

} // namespace

class FloorTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QApplication::setCursorFlashTime(0); }
    void floorHasTheGameWidgetsInTheirPlaces();
    void floorLooksLikeTheGameButForThePictures();
};

void FloorTest::floorHasTheGameWidgetsInTheirPlaces()
{
    const GameAtStart game;
    const FloorAtStart floor;
    QCOMPARE(floor.places, game.places);
}

void FloorTest::floorLooksLikeTheGameButForThePictures()
{
    const GameAtStart game;
    const FloorAtStart floor;
    const QImage expected = withAreasBlacked(game.picture, game.pictureAreas);
    const QImage actual = withAreasBlacked(floor.picture, game.pictureAreas);
    QCOMPARE(actual.size(), expected.size());
    int differing = 0;
    QPoint first(-1, -1);
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x)
            if (actual.pixel(x, y) != expected.pixel(x, y) && differing++ == 0)
                first = {x, y};
    QVERIFY2(differing == 0,
             qPrintable(u"%1 pixels differ, the first at %2,%3: the game's %4, the floor's %5"_s.arg(differing)
                            .arg(first.x()).arg(first.y())
                            .arg(QColor(expected.pixel(first)).name(), QColor(actual.pixel(first)).name())));
}

QTEST_MAIN(FloorTest)
#include "tst_floor.moc"
