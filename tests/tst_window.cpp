// The window as it opens: every control in its place with its text, colour
// and picture, and the control operations the game relies on.

#include "playfixture.h"

#include <QApplication>
#include "window/windowlayout.h"

#include <QFontInfo>
#include <QScreen>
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
    void timerOffTheWallClockKeepsItsIntervalButNeverTicks();
};

void WindowTest::windowTitleSizeAndPlace()
{
    PlayFixture w;
    QCOMPARE(w.window.windowTitle(), u"Plessimギャラリー　Torvenka"_s);
    QCOMPARE(w.window.size(), QSize(681, 669));
    QCOMPARE(w.window.minimumSize(), w.window.maximumSize()); // fixed in size
    QVERIFY(!w.window.windowIcon().isNull());
    // The offscreen screen is 800 pixels high, too low for the window at
    // 51, 170 in its 2-pixel frame: it is moved up just enough, keeping its
    // left edge.
    QCOMPARE(w.window.screen()->availableGeometry(), QRect(0, 0, 800, 800));
    QCOMPARE(w.window.frameGeometry(), QRect(51, 127, 685, 673));
}

void WindowTest::controlPlaces_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QRect>("pixels");
    QTest::newRow("cell 0 at the top left") << u"cells[0]"_s << QRect(24, 24, 41, 41);
    QTest::newRow("cell 27, row 3 column 0") << u"cells[27]"_s << QRect(24, 152, 41, 41);
    QTest::newRow("cell 80 at the bottom right") << u"cells[80]"_s << QRect(360, 360, 41, 41);
    QTest::newRow("first vertical block line") << u"verticalBlockLines[0]"_s << QRect(144, 16, 9, 393);
    QTest::newRow("last horizontal block line") << u"horizontalBlockLines[3]"_s << QRect(24, 400, 377, 9);
    QTest::newRow("palette box 8") << u"palette[8]"_s << QRect(344, 440, 41, 41);
    QTest::newRow("swatch") << u"swatch"_s << QRect(416, 440, 41, 41);
    QTest::newRow("cover") << u"cover"_s << QRect(488, 264, 145, 193);
    QTest::newRow("number box") << u"puzzleNumberBox"_s << QRect(440, 48, 49, 28);
    QTest::newRow("time box") << u"timeBox"_s << QRect(472, 208, 153, 33);
    QTest::newRow("set button") << u"setUpButton"_s << QRect(560, 40, 89, 49);
    QTest::newRow("rules label") << u"rulesLabel"_s << QRect(8, 544, 649, 65);
}

void WindowTest::controlPlaces()
{
    QFETCH(QString, control);
    QFETCH(QRect, pixels);
    PlayFixture w;
    GameWindow &f = w.window;
    const QHash<QString, QWidget *> controls{
        {u"cells[0]"_s, f.cells[0]}, {u"cells[27]"_s, f.cells[27]},
        {u"cells[80]"_s, f.cells[80]}, {u"verticalBlockLines[0]"_s, f.verticalBlockLines[0]},
        {u"horizontalBlockLines[3]"_s, f.horizontalBlockLines[3]}, {u"palette[8]"_s, f.palette[8]},
        {u"swatch"_s, f.swatch}, {u"cover"_s, f.cover},
        {u"puzzleNumberBox"_s, f.puzzleNumberBox}, {u"timeBox"_s, f.timeBox}, {u"setUpButton"_s, f.setUpButton},
        {u"rulesLabel"_s, f.rulesLabel}};
    QCOMPARE(controls.value(control)->geometry(), pixels);
}

void WindowTest::captions_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("caption");
    QTest::newRow("set button") << u"setUpButton"_s << u"問題セット"_s;
    QTest::newRow("answer button") << u"answerButton"_s << u"解答を見る"_s;
    QTest::newRow("number label") << u"puzzleNumberLabel"_s << u"第\u3000\u3000\u3000\u3000問"_s;
    QTest::newRow("mistakes label") << u"mistakesLabel"_s << u"お手つき回数\u3000\u3000\u3000\u3000回"_s;
    QTest::newRow("swatch label") << u"swatchLabel"_s << u"\u3000選択した文字"_s;
    QTest::newRow("title and rules, blank runs kept")
        << u"rulesLabel"_s
        << u"\u3000Torvenka\u3000（ＨＰ公開版\u3000全２問）              "
           "\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000ルール\u3000\u3000"
           "９Ｘ９のワクに９個の漢字が縦９列・横９列のおよび太線で囲まれた３Ｘ３の各ブロックに"
           "重複しないように１文字ずつ入ります。"_s;
    QTest::newRow("corner") << u"cornerLabel"_s << u"Plessimギャラリー\u3000パズルコーナー"_s;
    QTest::newRow("message starts empty") << u"messageLabel"_s << QString();
}

void WindowTest::captions()
{
    QFETCH(QString, control);
    QFETCH(QString, caption);
    PlayFixture w;
    GameWindow &f = w.window;
    const QHash<QString, QString> texts{
        {u"setUpButton"_s, f.setUpButton->text()}, {u"answerButton"_s, f.answerButton->text()},
        {u"puzzleNumberLabel"_s, f.puzzleNumberLabel->text()}, {u"mistakesLabel"_s, f.mistakesLabel->text()},
        {u"swatchLabel"_s, f.swatchLabel->text()}, {u"rulesLabel"_s, f.rulesLabel->text()},
        {u"cornerLabel"_s, f.cornerLabel->text()}, {u"messageLabel"_s, f.messageLabel->text()}};
    QCOMPARE(texts.value(control), caption);
}

void WindowTest::textsUseAJapaneseGothic()
{
    PlayFixture w;
    const QFontInfo used(w.window.rulesLabel->font());
    QVERIFY2(used.family().contains(u"Gothic"_s) || used.family().contains(u"ゴシック"_s)
                 || used.family().contains(u"CJK"_s),
             qPrintable(used.family()));
    QVERIFY(used.bold());
    QCOMPARE(used.pixelSize(), 19); // 14.25 points at 96 dots per inch
    QVERIFY(QFontInfo(w.window.titleLabel->font()).italic());
    // The arrows keep the toolkit's default size (their face is the default
    // one as an English locale resolves it).
    QCOMPARE(w.window.stepUpButton->font().pointSizeF(), QFont().pointSizeF());
    QVERIFY(w.window.puzzleNumberBox->alignment() & Qt::AlignHCenter);
}

void WindowTest::labelsLieBeneathOtherControls()
{
    PlayFixture w;
    // The number box sits over the blank run of 第　　　　問.
    const QPoint inNumberBox = w.centreOf(w.window.puzzleNumberBox);
    QVERIFY(w.window.puzzleNumberLabel->geometry().contains(inNumberBox));
    QCOMPARE(w.window.childAt(inNumberBox), w.window.puzzleNumberBox);
}

void WindowTest::numberBoxReadsBetweenItsLabelsCharacters_data()
{
    QTest::addColumn<QString>("label");
    QTest::newRow("第 [1] 問, clear of ▼") << u"puzzleNumberLabel"_s;
    QTest::newRow("お手つき回数 [0] 回, clear of 解答を見る") << u"mistakesLabel"_s;
}

void WindowTest::numberBoxReadsBetweenItsLabelsCharacters()
{
    // The box covers the caption's blank run, and the closing character
    // ends before the button lying over the label's right end.
    QFETCH(QString, label);
    PlayFixture w;
    GameWindow &f = w.window;
    const Label *caption = label == u"puzzleNumberLabel" ? f.puzzleNumberLabel : f.mistakesLabel;
    const QWidget *box = label == u"puzzleNumberLabel" ? f.puzzleNumberBox : f.mistakesBox;
    const QWidget *button = label == u"puzzleNumberLabel" ? f.stepDownButton : f.answerButton;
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
    GameWindow window; // not loaded yet: the values it is built with
    QCOMPARE(window.clock->interval(), 100);
    QCOMPARE(window.puzzleNumberBox->text(), u"1"_s);
    QCOMPARE(window.swatch->backColor(), PaleBlue);
    QVERIFY(!window.swatch->picture());
    QVERIFY(!window.blankBox->picture());
    QVERIFY(window.cover->picture());
    for (int k = 0; k < GameWindow::SymbolCount; ++k) {
        QCOMPARE(window.palette[k]->backColor(), PuzzleBook::PaletteColours[k]);
        QCOMPARE(window.palette[k]->picture(), window.puzzle1Symbols[k]->picture());
        QVERIFY(window.puzzle2Symbols[k]->picture() != window.puzzle1Symbols[k]->picture());
    }
    for (int k = 0; k < GameWindow::CellCount; ++k) {
        QVERIFY(window.answerOverlays[k]->visible());
        QVERIFY(window.cells[k]->backColor() != EmptyCellGrey);
    }
}

void WindowTest::clickOnACellReachesItsOverlayWhileShown()
{
    PlayFixture w;
    QSignalSpy cellClicks(w.window.cells[40], &PictureBox::click);
    QSignalSpy overlayClicks(w.window.answerOverlays[40], &PictureBox::click);
    w.clickCell(40);
    QCOMPARE(overlayClicks.count(), 1);
    QCOMPARE(cellClicks.count(), 0);
    QCOMPARE(w.beeps, 0);

    w.window.answerOverlays[40]->setVisible(false);
    w.clickCell(40);
    QCOMPARE(overlayClicks.count(), 1);
    QCOMPARE(cellClicks.count(), 1);
}

void WindowTest::backColorReadsBackWhatWasSet()
{
    PlayFixture w;
    PictureBox *box = w.window.cells[0];
    w.window.answerOverlays[0]->setVisible(false); // the overlay would cover the cell
    QCOMPARE(box->backColor(), DefaultBackColour);
    box->setBackColor(0x00008000);
    QCOMPARE(box->backColor(), ColourValue(0x00008000));
    // 0x00BBGGRR: green 128 on screen.
    const QImage shot = box->grab().toImage();
    QCOMPARE(shot.pixelColor(box->contentsRect().center()), QColor(0, 128, 0));
}

void WindowTest::pictureIsSharedAndDrawnUnscaledAtTopLeft()
{
    PlayFixture w;
    PictureBox *cell = w.window.cells[0];
    w.window.answerOverlays[0]->setVisible(false);
    const Picture symbol = w.window.puzzle1Symbols[0]->picture();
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
    PlayFixture w;
    PictureBox *swatch = w.window.swatch;
    const QImage shot = swatch->grab().toImage();
    const QRect inner = swatch->contentsRect();
    for (QPoint p : {inner.topLeft(), inner.center(), inner.bottomRight()})
        QCOMPARE(shot.pixelColor(p), QColor(192, 192, 255));
}

void WindowTest::timerTicksOnlyWithAPositiveInterval()
{
    QObject owner;
    Timer timer(&owner);
    QSignalSpy ticks(&timer, &Timer::ticked);
    timer.setInterval(1);
    QVERIFY(ticks.wait(5000));
    timer.setInterval(0);
    QCOMPARE(timer.interval(), 0);
    QVERIFY(!timer.findChild<QTimer *>()->isActive());
}

void WindowTest::timerOffTheWallClockKeepsItsIntervalButNeverTicks()
{
    // Unit tests drive the game's clock by hand; a real tick arriving as
    // well would add a second the test did not send.
    QObject owner;
    Timer timer(&owner);
    const QTimer *wallClock = timer.findChild<QTimer *>();
    timer.setDrivenByWallClock(false);
    timer.setInterval(1000);
    QCOMPARE(timer.interval(), 1000);
    QVERIFY(!wallClock->isActive());
    timer.setDrivenByWallClock(true); // the running interval takes effect
    QVERIFY(wallClock->isActive());
    QCOMPARE(wallClock->interval(), 1000);
}

void WindowTest::cleanup()
{
    // Each test's window is gone with it; nothing is left open behind.
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

QTEST_MAIN(WindowTest)
#include "tst_window.moc"
