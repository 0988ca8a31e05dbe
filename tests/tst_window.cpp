// The window as it opens: every control in its place with its text, colour
// and picture; how a picture box paints its face; and the clock the window
// keeps the game's time with.

#include "playfixture.h"

#include <QApplication>
#include <QTimer>

#include <QFontInfo>
#include <QScreen>
#include <QStyleFactory>

using namespace Qt::StringLiterals;

class WindowTest : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void windowIsFixedInSizeAndFitsTheScreen();
    void controlPlaces_data();
    void controlPlaces();
    void captions_data();
    void captions();
    void textsUseAJapaneseGothic();
    void labelsLieBeneathOtherControls();
    void numberBoxReadsBetweenItsLabelsCharacters_data();
    void numberBoxReadsBetweenItsLabelsCharacters();
    void opensWithTheAnswerViewOverAnUntouchedBoard();
    void paletteColoursStandApartFromTheBoardsColours();
    void backgroundFillsTheInnerArea();
    void pictureIsSharedAndDrawnUnscaledAtTopLeft();
    void clock_data();
    void clock();
    void keepsItsLookWhateverTheDesktopHandsQt_data();
    void keepsItsLookWhateverTheDesktopHandsQt();
};

namespace {

// The window after set-up, as the player sees it.
QImage windowAfterSetUp()
{
    PlayFixture w;
    w.click(w.window.setUpButton);
    return w.window.grab().toImage();
}

// How many pixels of two pictures of the same size differ.
int pixelsDiffering(const QImage &a, const QImage &b)
{
    if (a.size() != b.size())
        qFatal("pictures of different sizes");
    int differing = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            differing += a.pixel(x, y) != b.pixel(x, y);
    return differing;
}

// What Qt's GTK platform theme hands the application under GNOME's
// Adwaita-dark: a grey ground with light text.
QPalette darkDesktopPalette()
{
    QPalette palette(QColor(240, 240, 240), QColor(50, 50, 50));
    palette.setColor(QPalette::Base, QColor(36, 36, 36));
    palette.setColor(QPalette::Text, QColor(240, 240, 240));
    return palette;
}

} // namespace

// The title and size are checked against e2e/support/window-places by
// tst_windowplaces.
void WindowTest::windowIsFixedInSizeAndFitsTheScreen()
{
    PlayFixture w;
    QCOMPARE(w.window.minimumSize(), w.window.maximumSize());
    QVERIFY(!w.window.windowIcon().isNull());
    // The offscreen screen is 800 pixels high, too low for the window at
    // 51, 170 in its 2-pixel frame: it is moved up just enough, keeping its
    // left edge.
    QCOMPARE(w.window.screen()->availableGeometry(), QRect(0, 0, 800, 800));
    QCOMPARE(w.window.frameGeometry(), QRect(51, 127, 685, 673));
}

// The controls the scripts click and look by are checked against
// e2e/support/window-places by tst_windowplaces; these are the others.
void WindowTest::controlPlaces_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QRect>("pixels");
    QTest::newRow("the first vertical block line") << u"verticalBlockLines[0]"_s << QRect(144, 16, 9, 393);
    QTest::newRow("the last horizontal block line") << u"horizontalBlockLines[3]"_s << QRect(24, 400, 377, 9);
    QTest::newRow("the cover beside the board") << u"cover"_s << QRect(488, 264, 145, 193);
    QTest::newRow("the rules under everything") << u"rulesLabel"_s << QRect(8, 544, 649, 65);
}

void WindowTest::controlPlaces()
{
    QFETCH(QString, control);
    QFETCH(QRect, pixels);
    PlayFixture w;
    GameWindow &f = w.window;
    const QHash<QString, QWidget *> controls{{u"verticalBlockLines[0]"_s, f.verticalBlockLines[0]},
                                             {u"horizontalBlockLines[3]"_s, f.horizontalBlockLines[3]},
                                             {u"cover"_s, f.cover},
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
        {u"cornerLabel"_s, f.cornerLabel->text()}};
    COMPARE_TEXT(texts.value(control), caption);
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
    const bool number = label == u"puzzleNumberLabel";
    const Label *caption = number ? f.puzzleNumberLabel : f.mistakesLabel;
    const QWidget *box = number ? f.puzzleNumberBox : f.mistakesBox;
    const QWidget *button = number ? f.stepDownButton : f.answerButton;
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

void WindowTest::opensWithTheAnswerViewOverAnUntouchedBoard()
{
    // Before any set-up the answer view is shown, over a board that is
    // neither empty (grey) nor laid out; the clock stands at -1 seconds.
    PlayFixture w;
    const GameWindow &f = w.window;
    QCOMPARE(f.puzzleNumberBox->text(), u"1"_s);
    QCOMPARE(f.mistakesBox->text(), QString());
    QCOMPARE(f.timeBox->text(), u"-1:-1:-1"_s);
    QCOMPARE(f.messageLabel->text(), QString());
    QVERIFY(!f.clock->isRunning());

    const Face untouched{Colours::UntouchedBox, {}};
    for (int k = 0; k < GameWindow::CellCount; ++k) {
        const auto where = TestSupport::sayWhereOnFailure("cell", k);
        QCOMPARE(f.cells[k]->face(), untouched);
        QVERIFY(f.answerOverlays[k]->visible());
        QCOMPARE(f.answerOverlays[k]->face(), untouched);
    }
    for (int k = 0; k < GameWindow::BlockLineCount; ++k) {
        const auto where = TestSupport::sayWhereOnFailure("block line", k);
        QCOMPARE(f.verticalBlockLines[k]->face(), untouched);
        QCOMPARE(f.horizontalBlockLines[k]->face(), untouched);
    }
    QCOMPARE(f.swatch->face(), (Face{Colours::PaleBlue, {}}));
    QCOMPARE(f.blankBox->face(), untouched);
    QVERIFY(f.cover->picture());
    for (int k = 0; k < GameWindow::SymbolCount; ++k) {
        const auto where = TestSupport::sayWhereOnFailure("palette box", k);
        QCOMPARE(f.palette[k]->face(), (Face{Colours::Symbols[k], f.puzzle1Symbols[k]->picture()}));
        QVERIFY(f.puzzle2Symbols[k]->picture() != f.puzzle1Symbols[k]->picture());
    }
}

void WindowTest::paletteColoursStandApartFromTheBoardsColours()
{
    // A player tells symbols apart by colour, and an empty or untouched
    // cell, a block line or the swatch before a pick from any symbol.
    QSet<QRgb> seen{Colours::EmptyCell.rgb(), Colours::PaleBlue.rgb(), Colours::UntouchedBox.rgb()};
    for (const QColor &colour : Colours::Symbols) {
        QVERIFY2(!seen.contains(colour.rgb()), qPrintable(colour.name()));
        seen.insert(colour.rgb());
    }
}

void WindowTest::backgroundFillsTheInnerArea()
{
    PictureBox box(nullptr);
    box.resize(41, 41);
    box.setFace({QColor(0, 128, 0), {}});
    const QImage shot = box.grab().toImage();
    const QRect inner = box.contentsRect();
    for (QPoint p : {inner.topLeft(), inner.center(), inner.bottomRight()})
        QCOMPARE(shot.pixelColor(p), QColor(0, 128, 0));
}

void WindowTest::pictureIsSharedAndDrawnUnscaledAtTopLeft()
{
    PlayFixture w;
    const Picture symbol = w.window.puzzle1Symbols[0]->picture();
    PictureBox box(nullptr);
    box.resize(41, 41);
    box.setFace({Qt::red, symbol});
    QCOMPARE(box.picture().get(), symbol.get()); // the same image, not a copy

    const QImage image = symbol->forRatio(1).toImage();
    const QImage shot = box.grab().toImage();
    const QPoint origin = box.contentsRect().topLeft();
    // Unscaled: the box's inner pixels are the image's pixels, up to where
    // the inner area clips it; no red background shows through.
    for (int y = 0; y < box.contentsRect().height(); ++y)
        for (int x = 0; x < box.contentsRect().width(); ++x)
            QCOMPARE(shot.pixel(origin + QPoint(x, y)), image.pixel(x, y));
}

void WindowTest::clock_data()
{
    // What is done to the clock, in order: start, stop, and "off" or "on"
    // the wall clock.
    QTest::addColumn<QString>("steps");
    QTest::addColumn<bool>("running");
    QTest::addColumn<bool>("wallClockTicks");
    QTest::newRow("as built, a started clock ticks with the wall clock") << u"start"_s << true << true;
    QTest::newRow("a stopped clock ticks no more") << u"start stop"_s << false << false;
    QTest::newRow("off the wall clock it runs but never ticks by itself") << u"off start"_s << true << false;
    QTest::newRow("back on the wall clock a running clock ticks again") << u"off start on"_s << true << true;
    QTest::newRow("back on the wall clock a stopped clock stays still") << u"off start stop on"_s << false
                                                                        << false;
}

void WindowTest::clock()
{
    // Unit tests send every tick by hand; a wall-clock tick arriving as
    // well would add a second the test did not send.
    QFETCH(QString, steps);
    QFETCH(bool, running);
    QFETCH(bool, wallClockTicks);
    Clock clock(nullptr);
    for (const QString &step : steps.split(u' ')) {
        if (step == u"start")
            clock.start();
        else if (step == u"stop")
            clock.stop();
        else
            clock.setDrivenByWallClock(step == u"on");
    }
    QCOMPARE(clock.isRunning(), running);
    const QTimer *wallClock = clock.findChild<QTimer *>();
    QCOMPARE(wallClock->isActive(), wallClockTicks);
    QCOMPARE(wallClock->interval(), 1000); // a tick is a second
}

// Every colour of the window was chosen against the toolkit's own light
// look, and ▲ and ▼ fill their buttons in its font: what a desktop hands Qt
// (a dark palette, its own font or style) must change none of it. Under a
// dark GTK theme the window's ground turned dark grey, and a 24-point
// desktop font ran ▲ and ▼ past their buttons.
void WindowTest::keepsItsLookWhateverTheDesktopHandsQt_data()
{
    QTest::addColumn<QPalette>("palette");
    QTest::addColumn<QFont>("font");
    QTest::addColumn<QString>("style");
    const QPalette ownPalette = QApplication::palette();
    const QFont ownFont = QApplication::font();
    QTest::newRow("a dark palette changes nothing") << darkDesktopPalette() << ownFont << u"Fusion"_s;
    QTest::newRow("a 24-point bold font changes nothing")
        << ownPalette << QFont(u"DejaVu Sans"_s, 24, QFont::Bold) << u"Fusion"_s;
    QTest::newRow("another style changes nothing") << ownPalette << ownFont << u"Windows"_s;
}

void WindowTest::keepsItsLookWhateverTheDesktopHandsQt()
{
    QFETCH(QPalette, palette);
    QFETCH(QFont, font);
    QFETCH(QString, style);
    const QImage asDrawn = windowAfterSetUp();
    // As a desktop's platform theme hands them to the application.
    QApplication::setStyle(QStyleFactory::create(style));
    QApplication::setPalette(palette);
    QApplication::setFont(font);
    QCOMPARE(pixelsDiffering(windowAfterSetUp(), asDrawn), 0);
}

void WindowTest::cleanup()
{
    // Each test's window is gone with it; nothing is left open behind.
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

QTEST_MAIN(WindowTest)
#include "tst_window.moc"
