// On a screen with two device pixels to each pixel, everything keeps its
// place in pixels, and the brush characters are drawn from their double-size
// pictures rather than enlarged from the small ones.

#include "playfixture.h"

#include "window/windowlayout.h"

#include <QApplication>

class HighDpiTest : public QObject
{
    Q_OBJECT
private slots:
    void layoutKeepsItsPlacesInPixels();
    void paletteShowsTheDoubleSizePicture();
};

void HighDpiTest::layoutKeepsItsPlacesInPixels()
{
    PlayFixture w;
    QCOMPARE(w.window.devicePixelRatioF(), 2.0);
    QCOMPARE(w.window.size(), WindowLayout::windowPlace().size());
    for (int cell = 0; cell < GameWindow::CellCount; ++cell)
        QCOMPARE(w.window.cells[cell]->geometry(), WindowLayout::cellPlace(cell));
    for (int k = 0; k < GameWindow::SymbolCount; ++k)
        QCOMPARE(w.window.palette[k]->geometry(), WindowLayout::palettePlace(k));
}

void HighDpiTest::paletteShowsTheDoubleSizePicture()
{
    PlayFixture w;
    PictureBox *box = w.window.palette[0];
    const QImage shot = box->grab().toImage();
    QCOMPARE(shot.size(), QSize(82, 82));

    const QImage sharp(QStringLiteral(":/images/symbols/p1-1@2x.png"));
    QCOMPARE(sharp.size(), QSize(80, 80));
    const QImage small(QStringLiteral(":/images/symbols/p1-1.png"));
    const QImage enlarged = small.scaled(80, 80);
    const int border = 2; // one pixel of sunken border, in device pixels
    int differsFromEnlarged = 0;
    for (int y = 0; y < 82 - 2 * border; ++y) {
        for (int x = 0; x < 82 - 2 * border; ++x) {
            const QRgb onScreen = shot.pixel(border + x, border + y);
            QCOMPARE(onScreen, sharp.pixel(x, y));
            differsFromEnlarged += onScreen != enlarged.pixel(x, y);
        }
    }
    // The sharp picture has detail the enlarged one lacks.
    QVERIFY2(differsFromEnlarged > 200, qPrintable(QString::number(differsFromEnlarged)));
}

int main(int argc, char *argv[])
{
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    HighDpiTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_highdpi.moc"
