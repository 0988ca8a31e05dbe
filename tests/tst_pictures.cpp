// The brush pictures and the cover compiled into the game.

#include "puzzles/puzzlebook.h"
#include "window/picture.h"

#include <QImage>
#include <QPixmap>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

QString symbolPath(int puzzle, int symbol, bool doubleSize)
{
    return u":/images/symbols/p%1-%2%3.png"_s.arg(puzzle).arg(symbol).arg(doubleSize ? u"@2x"_s : QString());
}

// Gives the fraction of pixels whose measure is at most limit; 400 matches in a 40 by 40 picture
// give 0.25. The measure is passed in, so one loop counts dark pixels with lightness and bright
// ones with darkness. The image must have pixels, since their number is the divisor.
double shareOfPixels(const QImage &image, int (*lightnessAtMost)(QRgb), int limit)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (lightnessAtMost(image.pixel(x, y)) <= limit)
                ++count;
    return double(count) / (image.width() * image.height());
}

int lightness(QRgb pixel) { return qGray(pixel); }
// The reverse of lightness, so that an upper limit selects bright pixels: darkness of at most 16
// means a grey value of at least 239.
int darkness(QRgb pixel) { return 255 - qGray(pixel); }

} // namespace

// Checks the compiled-in pictures at two levels: the PNG resources themselves, for size, opacity
// and content, and the images from decodedPicture, against those same PNGs. The symbol tests loop
// over both puzzles and PuzzleBook::SymbolCount, so a higher count demands more pictures without a
// change here.
class PicturesTest : public QObject
{
    Q_OBJECT
private slots:
    void symbolIsBlackInkOnWhite_data();
    void symbolIsBlackInkOnWhite();
    void noTwoSymbolsAlike();
    void cover_data();
    void cover();
    void decodedPictureIsItsPng_data();
    void decodedPictureIsItsPng();
};

void PicturesTest::symbolIsBlackInkOnWhite_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("side");
    for (int puzzle : {1, 2})
        for (int symbol = 1; symbol <= PuzzleBook::SymbolCount; ++symbol)
            for (bool doubleSize : {false, true})
                QTest::addRow("puzzle %d symbol %d%s", puzzle, symbol, doubleSize ? " at 2x" : "")
                    << symbolPath(puzzle, symbol, doubleSize) << (doubleSize ? 80 : 40);
}

void PicturesTest::symbolIsBlackInkOnWhite()
{
    QFETCH(QString, path);
    QFETCH(int, side);
    const QImage image(path);
    QVERIFY2(!image.isNull(), qPrintable(path));
    QCOMPARE(image.size(), QSize(side, side));
    // This looks at the image's format, so a picture stored with an alpha channel fails even if
    // its pixels are all opaque.
    QVERIFY2(!image.hasAlphaChannel(), "the picture must hide the box's colour");

    // At 40 by 40 there are 1600 pixels, so ink must cover 48 to 720 of them and white at least
    // 720. Grey values from 97 to 238, such as smoothed brush edges, count as neither, so the two
    // shares need not add up to 1.
    const double ink = shareOfPixels(image, lightness, 96);
    const double white = shareOfPixels(image, darkness, 16);
    QVERIFY2(ink >= 0.03 && ink <= 0.45, qPrintable(u"ink share %1"_s.arg(ink)));
    QVERIFY2(white >= 0.45, qPrintable(u"white share %1"_s.arg(white)));
    // The character stands clear of the edges, centred.
    for (int i = 0; i < side; ++i) {
        // The outermost ring of pixels may be as dark as 201, looser than the 239 that counts as
        // white.
        QVERIFY(qGray(image.pixel(i, 0)) > 200 && qGray(image.pixel(i, side - 1)) > 200);
        QVERIFY(qGray(image.pixel(0, i)) > 200 && qGray(image.pixel(side - 1, i)) > 200);
    }
}

// Both puzzles go into one list, so a symbol must also differ from those of the other puzzle. In a
// failure message, index SymbolCount is puzzle 2's first picture. Two pictures that fail to load
// are both null, compare equal and fail too.
void PicturesTest::noTwoSymbolsAlike()
{
    QList<QImage> images;
    for (int puzzle : {1, 2})
        for (int symbol = 1; symbol <= PuzzleBook::SymbolCount; ++symbol)
            images << QImage(symbolPath(puzzle, symbol, false));
    for (int a = 0; a < images.size(); ++a)
        for (int b = a + 1; b < images.size(); ++b)
            QVERIFY2(images[a] != images[b], qPrintable(u"pictures %1 and %2 are the same"_s.arg(a).arg(b)));
}

void PicturesTest::cover_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");
    QTest::newRow("cover") << u":/images/cover.png"_s << QSize(143, 192);
    QTest::newRow("cover at 2x") << u":/images/cover@2x.png"_s << QSize(286, 384);
}

void PicturesTest::cover()
{
    QFETCH(QString, path);
    QFETCH(QSize, size);
    const QImage image(path);
    // Also catches a cover that did not load, since a null image has size 0 by 0.
    QCOMPARE(image.size(), size);
    QVERIFY(!image.hasAlphaChannel());
    // A drawn cover, not a flat box: many distinct colours.
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            colours.insert(image.pixel(x, y));
    QVERIFY2(colours.size() > 100, qPrintable(QString::number(colours.size())));
}

void PicturesTest::decodedPictureIsItsPng_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("the cover") << u":/images/cover.png"_s;
    // The macro must expand to a quoted string: the literals on both sides join with it into one
    // UTF-16 literal, which _s turns into a QString.
    QTest::newRow("the window icon, which has transparent pixels") << u"" TORVENKA_WINDOW_ICON ""_s;
    for (int puzzle : {1, 2})
        for (int symbol = 1; symbol <= PuzzleBook::SymbolCount; ++symbol)
            QTest::addRow("puzzle %d symbol %d", puzzle, symbol) << symbolPath(puzzle, symbol, false);
}

// The window shows the pixels the build decoded, never the PNGs kept in
// images/: they must be the PNG's pixels exactly, in the form a pixmap keeps
// them, so that showing one copies and converts nothing.
void PicturesTest::decodedPictureIsItsPng()
{
    QFETCH(QString, path);
    const QImage decoded = decodedPicture(path);
    QVERIFY2(!decoded.isNull(), "the build decodes this picture");
    // The trip through QPixmap brings the PNG into the format a pixmap keeps on this platform,
    // which is the form decoded must already have.
    const QImage png = QPixmap::fromImage(QImage(path)).toImage();
    QCOMPARE(decoded.format(), png.format());
    QCOMPARE(decoded, png);
    // Compares addresses, not pixels: equal pointers show that the pixmap shares decoded's buffer.
    // A conversion or a deep copy would put the same pixels elsewhere.
    QCOMPARE(QPixmap::fromImage(decoded).toImage().constBits(), decoded.constBits());
}

// QPixmap needs a running QGuiApplication, which this macro creates.
QTEST_MAIN(PicturesTest)
#include "tst_pictures.moc"
