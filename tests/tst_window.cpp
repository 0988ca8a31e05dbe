// The window as it opens: every control in its place with its text, colour
// and picture, and the control operations the game relies on.

#include "gamewindow.h"

#include <QApplication>
#include "window/form1layout.h"

#include <QFontInfo>
#include <QSignalSpy>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(QWidget *)

class WindowTest : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void windowTitleSizeAndPlace();
    void controlPlaces_data();
    void controlPlaces();
    void captions_data();
    void captions();
    void textsUseAJapaneseGothic();
    void labelsLieBeneathOtherControls();
    void numberBoxReadsBetweenItsLabelsCharacters_data();
    void numberBoxReadsBetweenItsLabelsCharacters();
    void startState();
    void clickOnACellReachesItsOverlayWhileShown();
    void backColorReadsBackWhatWasSet();
    void pictureIsSharedAndDrawnUnscaledAtTopLeft();
    void boxWithoutPictureShowsBareBackground();
    void timerTicksOnlyWithAPositiveInterval();
};

void WindowTest::windowTitleSizeAndPlace()
{
    GameWindow w;
    QCOMPARE(w.form.windowTitle(), u"Plessimギャラリー　Torvenka"_s);
    QCOMPARE(w.form.size(), QSize(681, 669));
    QCOMPARE(w.form.minimumSize(), w.form.maximumSize()); // fixed in size
    QVERIFY(!w.form.windowIcon().isNull());
}

void WindowTest::controlPlaces_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QRect>("pixels");
    QTest::newRow("cell 0 at the top left") << u"Picture1[0]"_s << QRect(24, 24, 41, 41);
    QTest::newRow("cell 27, row 3 column 0") << u"Picture1[27]"_s << QRect(24, 152, 41, 41);
    QTest::newRow("cell 80 at the bottom right") << u"Picture1[80]"_s << QRect(360, 360, 41, 41);
    QTest::newRow("first vertical block line") << u"Picture5[0]"_s << QRect(144, 16, 9, 393);
    QTest::newRow("last horizontal block line") << u"Picture6[3]"_s << QRect(24, 400, 377, 9);
    QTest::newRow("palette box 8") << u"Picture2[8]"_s << QRect(344, 440, 41, 41);
    QTest::newRow("swatch") << u"Picture2[9]"_s << QRect(416, 440, 41, 41);
    QTest::newRow("cover") << u"Picture4"_s << QRect(488, 264, 145, 193);
    QTest::newRow("number box") << u"Text1"_s << QRect(440, 48, 49, 28);
    QTest::newRow("time box") << u"Text3"_s << QRect(472, 208, 153, 33);
    QTest::newRow("set button") << u"Command1"_s << QRect(560, 40, 89, 49);
    QTest::newRow("rules label") << u"Label6"_s << QRect(8, 544, 649, 65);
}

void WindowTest::controlPlaces()
{
    QFETCH(QString, control);
    QFETCH(QRect, pixels);
    GameWindow w;
    Form1 &f = w.form;
    const QHash<QString, QWidget *> controls{
        {u"Picture1[0]"_s, f.Picture1[0]}, {u"Picture1[27]"_s, f.Picture1[27]},
        {u"Picture1[80]"_s, f.Picture1[80]}, {u"Picture5[0]"_s, f.Picture5[0]},
        {u"Picture6[3]"_s, f.Picture6[3]}, {u"Picture2[8]"_s, f.Picture2[8]},
        {u"Picture2[9]"_s, f.Picture2[9]}, {u"Picture4"_s, f.Picture4},
        {u"Text1"_s, f.Text1}, {u"Text3"_s, f.Text3}, {u"Command1"_s, f.Command1},
        {u"Label6"_s, f.Label6}};
    QCOMPARE(controls.value(control)->geometry(), pixels);
}

void WindowTest::captions_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("caption");
    QTest::newRow("set button") << u"Command1"_s << u"問題セット"_s;
    QTest::newRow("answer button") << u"Command2"_s << u"解答を見る"_s;
    QTest::newRow("number label") << u"Label1"_s << u"第\u3000\u3000\u3000\u3000問"_s;
    QTest::newRow("mistakes label") << u"Label4"_s << u"お手つき回数\u3000\u3000\u3000\u3000回"_s;
    QTest::newRow("swatch label") << u"Label5"_s << u"\u3000選択した文字"_s;
    QTest::newRow("title and rules, blank runs kept")
        << u"Label6"_s
        << u"\u3000Torvenka\u3000（ＨＰ公開版\u3000全２問）              "
           "\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000ルール\u3000\u3000"
           "９Ｘ９のワクに９個の漢字が縦９列・横９列のおよび太線で囲まれた３Ｘ３の各ブロックに"
           "重複しないように１文字ずつ入ります。"_s;
    QTest::newRow("corner") << u"Label8"_s << u"Plessimギャラリー\u3000パズルコーナー"_s;
    QTest::newRow("message starts empty") << u"Label3"_s << QString();
}

void WindowTest::captions()
{
    QFETCH(QString, control);
    QFETCH(QString, caption);
    GameWindow w;
    Form1 &f = w.form;
    const QHash<QString, QString> texts{
        {u"Command1"_s, f.Command1->text()}, {u"Command2"_s, f.Command2->text()},
        {u"Label1"_s, f.Label1->text()}, {u"Label4"_s, f.Label4->text()},
        {u"Label5"_s, f.Label5->text()}, {u"Label6"_s, f.Label6->text()},
        {u"Label8"_s, f.Label8->text()}, {u"Label3"_s, f.Label3->text()}};
    QCOMPARE(texts.value(control), caption);
}

void WindowTest::textsUseAJapaneseGothic()
{
    GameWindow w;
    const QFontInfo used(w.form.Label6->font());
    QVERIFY2(used.family().contains(u"Gothic"_s) || used.family().contains(u"ゴシック"_s)
                 || used.family().contains(u"CJK"_s),
             qPrintable(used.family()));
    QVERIFY(used.bold());
    QCOMPARE(used.pixelSize(), 19); // 14.25 points at 96 dots per inch
    QVERIFY(QFontInfo(w.form.Label9->font()).italic());
    QCOMPARE(w.form.Command3->font(), QFont()); // arrows keep the default font
    QVERIFY(w.form.Text1->alignment() & Qt::AlignHCenter);
}

void WindowTest::labelsLieBeneathOtherControls()
{
    GameWindow w;
    // The number box sits over the blank run of 第　　　　問.
    const QPoint inNumberBox = w.centreOf(w.form.Text1);
    QVERIFY(w.form.Label1->geometry().contains(inNumberBox));
    QCOMPARE(w.form.childAt(inNumberBox), w.form.Text1);
}

void WindowTest::numberBoxReadsBetweenItsLabelsCharacters_data()
{
    QTest::addColumn<QString>("label");
    QTest::newRow("第 [1] 問, clear of ▼") << u"Label1"_s;
    QTest::newRow("お手つき回数 [0] 回, clear of 解答を見る") << u"Label4"_s;
}

void WindowTest::numberBoxReadsBetweenItsLabelsCharacters()
{
    // The box covers the caption's blank run, and the closing character
    // ends before the button lying over the label's right end.
    QFETCH(QString, label);
    GameWindow w;
    Form1 &f = w.form;
    const Label *caption = label == u"Label1" ? f.Label1 : f.Label4;
    const QWidget *box = label == u"Label1" ? f.Text1 : f.Text2;
    const QWidget *button = label == u"Label1" ? f.Command4 : f.Command2;
    const QString text = caption->text();
    const QFontMetrics metrics(caption->font());
    const qsizetype runStart = text.indexOf(QChar(0x3000));
    const qsizetype runEnd = text.lastIndexOf(QChar(0x3000)) + 1;
    const int x = caption->x();
    QVERIFY(!caption->wordWrap());
    QVERIFY(x + metrics.horizontalAdvance(text.left(runStart)) <= box->x());
    QVERIFY(x + metrics.horizontalAdvance(text.left(runEnd)) >= box->geometry().right());
    QVERIFY(x + metrics.horizontalAdvance(text) <= button->x());
}

void WindowTest::startState()
{
    Form1 form; // not loaded yet: the design values
    QCOMPARE(form.Timer1->interval(), 100);
    QCOMPARE(form.Text1->text(), u"1"_s);
    QCOMPARE(form.Picture2[Form1::SwatchIndex]->backColor(), PaleBlue);
    QVERIFY(!form.Picture2[Form1::SwatchIndex]->picture());
    QVERIFY(!form.Picture9->picture());
    QVERIFY(form.Picture4->picture());
    for (int k = 0; k < Form1::SymbolCount; ++k) {
        QCOMPARE(form.Picture2[k]->backColor(), PuzzleBook::PaletteColours[k]);
        QCOMPARE(form.Picture2[k]->picture(), form.Picture7[k]->picture());
        QVERIFY(form.Picture8[k]->picture() != form.Picture7[k]->picture());
    }
    for (int k = 0; k < Form1::CellCount; ++k) {
        QVERIFY(form.Picture3[k]->visible());
        QVERIFY(form.Picture1[k]->backColor() != EmptyCellGrey);
    }
}

void WindowTest::clickOnACellReachesItsOverlayWhileShown()
{
    GameWindow w;
    QSignalSpy cellClicks(w.form.Picture1[40], &PictureBox::click);
    QSignalSpy overlayClicks(w.form.Picture3[40], &PictureBox::click);
    w.clickCell(40);
    QCOMPARE(overlayClicks.count(), 1);
    QCOMPARE(cellClicks.count(), 0);
    QCOMPARE(w.beeps, 0);

    w.form.Picture3[40]->setVisible(false);
    w.clickCell(40);
    QCOMPARE(overlayClicks.count(), 1);
    QCOMPARE(cellClicks.count(), 1);
}

void WindowTest::backColorReadsBackWhatWasSet()
{
    GameWindow w;
    PictureBox *box = w.form.Picture1[0];
    w.form.Picture3[0]->setVisible(false); // the overlay would cover the cell
    QCOMPARE(box->backColor(), DefaultBackColour);
    box->setBackColor(0x00008000);
    QCOMPARE(box->backColor(), ColourValue(0x00008000));
    // 0x00BBGGRR: green 128 on screen.
    const QImage shot = box->grab().toImage();
    QCOMPARE(shot.pixelColor(box->contentsRect().center()), QColor(0, 128, 0));
}

void WindowTest::pictureIsSharedAndDrawnUnscaledAtTopLeft()
{
    GameWindow w;
    PictureBox *cell = w.form.Picture1[0];
    w.form.Picture3[0]->setVisible(false);
    const Picture symbol = w.form.Picture7[0]->picture();
    cell->setBackColor(0x000000FF);
    cell->setPicture(symbol);
    QCOMPARE(cell->picture().get(), symbol.get()); // the same image, not a copy

    const QImage image = symbol->forRatio(1).toImage();
    const QImage shot = cell->grab().toImage();
    const QPoint origin = cell->contentsRect().topLeft();
    // Unscaled: the box's inner pixels are the image's pixels, up to where
    // the inner area clips it; no red background shows through.
    for (int y = 0; y < cell->contentsRect().height(); ++y)
        for (int x = 0; x < cell->contentsRect().width(); ++x)
            QCOMPARE(shot.pixel(origin + QPoint(x, y)), image.pixel(x, y));
}

void WindowTest::boxWithoutPictureShowsBareBackground()
{
    GameWindow w;
    PictureBox *swatch = w.form.Picture2[Form1::SwatchIndex];
    const QImage shot = swatch->grab().toImage();
    const QRect inner = swatch->contentsRect();
    for (QPoint p : {inner.topLeft(), inner.center(), inner.bottomRight()})
        QCOMPARE(shot.pixelColor(p), QColor(192, 192, 255));
}

void WindowTest::timerTicksOnlyWithAPositiveInterval()
{
    QObject owner;
    Timer timer(&owner);
    QSignalSpy ticks(&timer, &Timer::timer);
    timer.setInterval(1);
    QVERIFY(ticks.wait(5000));
    timer.setInterval(0);
    QCOMPARE(timer.interval(), 0);
    QVERIFY(!timer.findChild<QTimer *>()->isActive());
}

void WindowTest::cleanup()
{
    // Each test's window is gone with it; nothing is left open behind.
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

QTEST_MAIN(WindowTest)
#include "tst_window.moc"
