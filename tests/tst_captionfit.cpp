// Every caption shows whole and readable: its ink, drawn as its label draws
// it but unclipped, lies inside the label and under no other control, and
// its letters are set no closer than four fifths of their advances. ctest runs
// this with the machine's fonts under ja_JP.UTF-8, and with fontconfig
// configurations that hide IPA P Gothic (and more), as on a desktop with
// another Japanese Gothic only; TORVENKA_TEST_FACE then names the face the
// window must have fallen back to, so that the run really tests it. A face
// with taller lines once kept the ten-mistakes message on one clipped line
// and squeezed the rules onto one unreadable one.
//
// Ink is what a player sees: a pixel the letters cover at least half of.
// A line's box may reach past the label (IPA P Gothic's at 18 points is a
// pixel taller than the パズルコーナー banner) while its letters do not, and
// the faint edge that smoothing and a made-up bold leave round the letters
// may be cut (a bold message's reaches a pixel above its label) while they
// read whole.

#include "playfixture.h"
#include "window/windowlayout.h"

#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The caption's ink as the label would draw it with nothing cut off: an
// image the label's size with a margin all round, the label's rectangle at
// (Margin, Margin).
constexpr int Margin = 40;
QImage unclippedInk(const QLabel *label)
{
    QImage canvas(label->size() + QSize(2 * Margin, 2 * Margin), QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    painter.setFont(label->font());
    const QRect box = label->contentsRect().translated(Margin, Margin);
    painter.drawText(box, int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0), label->text());
    return canvas;
}

bool isInk(QRgb pixel) { return qAlpha(pixel) >= 128; }

// Where the ink lies, in the label's own coordinates.
QRect inkBounds(const QImage &ink)
{
    QRect bounds;
    for (int y = 0; y < ink.height(); ++y)
        for (int x = 0; x < ink.width(); ++x)
            if (isInk(ink.pixel(x, y)))
                bounds |= QRect(x - Margin, y - Margin, 1, 1);
    return bounds;
}

// Ink pixels under `place` (in the label's coordinates).
int inkUnder(const QImage &ink, const QRect &place)
{
    int count = 0;
    const QRect area = place.translated(Margin, Margin) & ink.rect();
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += isInk(ink.pixel(x, y));
    return count;
}

// How close the label sets its letters, in per cent of their advances.
qreal spacing(const QLabel *label)
{
    const QFont &font = label->font();
    const bool closer = font.letterSpacingType() == QFont::PercentageSpacing && font.letterSpacing() != 0;
    return closer ? font.letterSpacing() : 100;
}

// Set closer than this, the letters of a Japanese Gothic run into each other.
constexpr qreal ClosestReadableSpacing = 80;

} // namespace

Q_DECLARE_METATYPE(WindowLayout::LabelName)

class CaptionFitTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void everyCaptionShowsWhole_data();
    void everyCaptionShowsWhole();
};

void CaptionFitTest::initTestCase()
{
    const QString face = qEnvironmentVariable("TORVENKA_TEST_FACE");
    if (face.isEmpty())
        return;
    const QString got = QFontInfo(WindowFont::windowFont({11.25})).family();
    QVERIFY2(got == face, qPrintable(u"the window's face is \"%1\", not \"%2\": is %2 installed "
                                     "(tools/install-dependencies), and the fonts before it hidden?"_s
                                         .arg(got, face)));
}

void CaptionFitTest::everyCaptionShowsWhole_data()
{
    QTest::addColumn<WindowLayout::LabelName>("label");
    QTest::addColumn<QString>("moves"); // as PlayFixture::play takes them
    QTest::addColumn<QString>("time"); // solved in this time, if given
    for (const auto &row : WindowLayout::labelRows())
        if (!row.caption.isEmpty())
            QTest::addRow("%s shows whole", qPrintable(row.caption.simplified().left(24)))
                << row.control << QString() << QString();
    const auto message = WindowLayout::LabelName::Message;
    const QString tenMistakes = u"setup:1 pick:1"_s + u" cell:0"_s.repeated(10); // cell 0 of puzzle 1 holds 9
    QTest::newRow("the mistake limit shows whole") << message << u"setup:1"_s << QString();
    QTest::newRow("the ten-mistakes message shows whole") << message << tenMistakes << QString();
    QTest::newRow("the success message with its time shows whole") << message << u"setup:1"_s << u" 0: 3:25"_s;
    QTest::newRow("the success message with the longest time shows whole")
        << message << u"setup:1"_s << u"99:59:59"_s;
}

void CaptionFitTest::everyCaptionShowsWhole()
{
    QFETCH(WindowLayout::LabelName, label);
    QFETCH(QString, moves);
    QFETCH(QString, time);
    PlayFixture w;
    w.play(moves);
    Label *shown = w.window.label(label);
    if (!time.isEmpty()) // as the game writes it when the last cell is filled
        shown->setCaption(u"正解です。時間は"_s + time + u"でした。"_s);
    const QImage ink = unclippedInk(shown);
    const QRect bounds = inkBounds(ink);
    QVERIFY2(!bounds.isEmpty(), "no ink at all");
    const QString what = u"ink at %1,%2 %3x%4 in a %5x%6 label, set at %7 px%8"_s
                             .arg(bounds.x()).arg(bounds.y()).arg(bounds.width()).arg(bounds.height())
                             .arg(shown->width()).arg(shown->height()).arg(shown->font().pixelSize())
                             .arg(shown->wordWrap() ? u", wrapped"_s : u", one line"_s);
    qInfo("%s", qPrintable(what + u", letters at %1 %"_s.arg(spacing(shown))));
    QVERIFY2(shown->rect().contains(bounds), qPrintable(what));
    QVERIFY2(spacing(shown) >= ClosestReadableSpacing,
             qPrintable(what + u"; letters set at %1 %"_s.arg(spacing(shown))));
    for (const QWidget *other : w.window.findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (qobject_cast<const Label *>(other))
            continue; // labels lie beneath every other control
        const QRect over = QRect(shown->mapFromParent(other->pos()), other->size());
        QVERIFY2(inkUnder(ink, over) == 0,
                 qPrintable(what + u"; letters under the %1 at %2,%3"_s.arg(QString::fromLatin1(
                     other->metaObject()->className())).arg(other->x()).arg(other->y())));
    }
}

QTEST_MAIN(CaptionFitTest)
#include "tst_captionfit.moc"
