// What a screen reader finds in the window and hears during play, read
// through Qt's accessibility interfaces as an assistive tool reads them.

#include "readerfixture.h"
#include "speech/boardreview.h"
#include "speech/spokennames.h"

#include <QAccessible>
#include <QApplication>
#include <QRegularExpression>
#include <QSignalSpy>

#include <limits>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

QString keysForMistakes(int count)
{
    QString keys = u"Return Shift+Tab:board 1"_s; // 1 is wrong in puzzle 1's first cell
    for (int i = 0; i < count; ++i)
        keys += u" Space"_s;
    return keys;
}

// keysForMistakes' steps on a game value: 1 placed on the first cell.
QString mistakeSteps(int count)
{
    return u"setup:1 pick:1"_s + u" cell:0"_s.repeated(count);
}

// Clicks that solve puzzle 1, a pick before each empty cell, with `before`
// put ahead of the last placement.
QString solvingClicks(const QString &before)
{
    const PuzzleBook::Puzzle &puzzle = PuzzleBook::puzzle1();
    QStringList steps;
    for (int k = 0; k < PuzzleBook::CellCount; ++k) {
        if (puzzle.givens[k] != 0)
            continue;
        steps << u"pick:%1"_s.arg(puzzle.solution[k]) << u"cell:%1"_s.arg(k);
    }
    steps.insert(steps.size() - 1, before);
    return steps.join(u' ');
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
    void everythingAReaderReachesIsSpeakable_data();
    void everythingAReaderReachesIsSpeakable();
    void captionsLieInOnePanel();
    void theCellUnderTheCursorHasTheReadersFocus();
    void answerButtonSaysWhetherTheAnswerIsShown();
    void whatHappensIsSaid_data();
    void whatHappensIsSaid();
    void whatReachesAReader_data();
    void whatReachesAReader();
    void aReaderEditsABoxOnlyAsAPlayerCould_data();
    void aReaderEditsABoxOnlyAsAPlayerCould();
    void whatLiesAtAPointIsWhatIsDrawnThere_data();
    void whatLiesAtAPointIsWhatIsDrawnThere();
    void theNewsIsHiddenUntilTheFirstNews();
};

void AccessibilityTest::namesAndRoles_data()
{
    // Puzzle 1's first row: solution で彼ま暑さ寒岸来... as 968512473,
    // givens 060002400; symbols 暑さ寒サも彼岸まで, each said by a name that
    // tells kana apart and gives a kanji its reading.
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("role");
    QTest::addColumn<QString>("value");
    // Menu items, which Orca says and brailles by their name alone: it
    // brailles nothing of a table cell outside a table.
    const int item = QAccessible::MenuItem;
    // The names are spelt out in tst_spokennews (the controls' in the
    // vocabulary alone); here, that the reader gets the speech's name for
    // the same game, played on a game value.
    using SpokenNames::Control;
    using TestSupport::played;
    QTest::newRow("a cell before any set-up")
        << u""_s << u"cell 0"_s << SpokenNames::cell(played(u""_s), 0) << item << u""_s;
    QTest::newRow("an empty cell")
        << u"Return"_s << u"cell 0"_s << SpokenNames::cell(played(u"setup:1"_s), 0) << item << u""_s;
    QTest::newRow("a starting cell")
        << u"Return"_s << u"cell 1"_s << SpokenNames::cell(played(u"setup:1"_s), 1) << item << u""_s;
    QTest::newRow("a cell after a placement")
        << u"Return Shift+Tab:board 9 Space"_s << u"cell 0"_s
        << SpokenNames::cell(played(u"setup:1 pick:9 cell:0"_s), 0) << item << u""_s;
    QTest::newRow("a cell says the answer while the answer is shown")
        << u"Return Tab:answer Space"_s << u"cell 2"_s << SpokenNames::cell(played(u"setup:1 answer"_s), 2) << item
        << u""_s;
    QTest::newRow("a cell of puzzle 2")
        << u"Backspace 2 Return"_s << u"cell 3"_s << SpokenNames::cell(played(u"setup:2"_s), 3) << item << u""_s;
    QTest::newRow("a palette box, with the digit that picks it")
        << u""_s << u"palette box 0"_s << SpokenNames::paletteBox(played(u""_s), 0) << item << u""_s;
    QTest::newRow("a palette box of puzzle 2")
        << u"Backspace 2 Return"_s << u"palette box 5"_s << SpokenNames::paletteBox(played(u"setup:2"_s), 5) << item
        << u""_s;
    QTest::newRow("the swatch before a pick")
        << u""_s << u"swatch"_s << SpokenNames::swatch(played(u""_s)) << int(QAccessible::Graphic) << u""_s;
    QTest::newRow("the swatch after a pick")
        << u"Shift+Tab:board 3"_s << u"swatch"_s << SpokenNames::swatch(played(u"pick:3"_s))
        << int(QAccessible::Graphic) << u""_s;
    QTest::newRow("the number box")
        << u""_s << u"number box"_s << SpokenNames::control(Control::PuzzleNumberBox) << int(QAccessible::EditableText)
        << u"1"_s;
    QTest::newRow("the mistakes box after a mistake")
        << keysForMistakes(1) << u"mistakes box"_s << SpokenNames::control(Control::MistakesBox)
        << int(QAccessible::EditableText) << u"1"_s;
    QTest::newRow("the time box")
        << u"Return"_s << u"time box"_s << SpokenNames::control(Control::TimeBox) << int(QAccessible::EditableText)
        << u" 0: 0: 0"_s;
    QTest::newRow("a button is named in kana")
        << u""_s << u"set-up button"_s << SpokenNames::control(Control::SetUpButton) << int(QAccessible::Button)
        << u""_s;
    QTest::newRow("▲ says what it does")
        << u""_s << u"step-up button"_s << SpokenNames::control(Control::StepUpButton) << int(QAccessible::Button)
        << u""_s;
    QTest::newRow("▼ says what it does")
        << u""_s << u"step-down button"_s << SpokenNames::control(Control::StepDownButton) << int(QAccessible::Button)
        << u""_s;
    // Orca says and brailles no state of a button.
    QTest::newRow("the answer button is a check box")
        << u""_s << u"answer button"_s << SpokenNames::control(Control::AnswerButton) << int(QAccessible::CheckBox)
        << u""_s;
    // Fillers, neither lists nor panels: Orca says a list's size on entering
    // it and walks its items on every move, and says a named panel; it
    // never says a filler.
    QTest::newRow("the board")
        << u""_s << u"board"_s << SpokenNames::control(Control::Board) << int(QAccessible::Client) << u""_s;
    QTest::newRow("the palette")
        << u""_s << u"palette"_s << SpokenNames::control(Control::Palette) << int(QAccessible::Client) << u""_s;
    // Orca says "通知" before a notification, but for one in a status bar.
    // Orca flashes a notification on braille and keeps it in its history by
    // the labels inside it, and drops a label repeating the notification's
    // name: the news is a label in a nameless notification.
    QTest::newRow("the news is a notification") << u"Return"_s << u"news"_s << u""_s
                                                << int(QAccessible::Notification) << u""_s;
    QTest::newRow("the news is the label inside it")
        << u"Return"_s << u"news text"_s << SpokenNews::setUp(played(u"setup:1"_s)) << int(QAccessible::StaticText)
        << u""_s;
    QTest::newRow("the news lies in a status bar") << u""_s << u"news bar"_s << u""_s
                                                   << int(QAccessible::StatusBar) << u""_s;
    QTest::newRow("a caption reads as it shows") << u""_s << u"title"_s << u"Torvenka"_s
                                                 << int(QAccessible::StaticText) << u""_s;
    // The captions and the message keep their kanji on screen; a reader
    // hears their kana.
    QTest::newRow("a caption in kanji is read in kana")
        << u""_s << u"mistakes caption"_s << *SpokenNames::caption(SpokenNames::Caption::Mistakes)
        << int(QAccessible::StaticText) << u""_s;
    QTest::newRow("the message after a set-up")
        << u"Return"_s << u"message"_s << SpokenNews::message(played(u"setup:1"_s)) << int(QAccessible::StaticText)
        << u""_s;
    QTest::newRow("the message after a loss")
        << keysForMistakes(10) << u"message"_s << SpokenNews::message(played(mistakeSteps(10)))
        << int(QAccessible::StaticText) << u""_s;
    QTest::newRow("the message after the win")
        << u"Return "_s + solvingClicks(u"tick:65"_s) << u"message"_s 
        << SpokenNews::message(played(u"setup:1 "_s + solvingClicks(u"tick:65"_s))) << int(QAccessible::StaticText)
        << u""_s;
}

void AccessibilityTest::namesAndRoles()
{
    QFETCH(QString, keys);
    QFETCH(QString, control);
    QFETCH(QString, name);
    QFETCH(int, role);
    QFETCH(QString, value);
    ReaderFixture w;
    w.play(keys);
    QAccessibleInterface *iface = readerOf(w.window, control);
    QVERIFY(iface);
    COMPARE_TEXT(iface->text(QAccessible::Name), name);
    QCOMPARE(int(iface->role()), role);
    if (!value.isEmpty())
        COMPARE_TEXT(iface->text(QAccessible::Value), value);
}

void AccessibilityTest::treeHoldsNoDecorationsAndEveryBoxIsNamed()
{
    ReaderFixture w;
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

// Debian's Japanese voice says each kanji as "Chinese letter" and drops
// full-width digits: whatever a reader can reach, walking the tree, is
// named in kana and ASCII digits, a kanji only as a symbol with its reading
// after it ("暑 あつ"), while the screen keeps its kanji.
void AccessibilityTest::everythingAReaderReachesIsSpeakable_data()
{
    QTest::addColumn<QString>("steps");
    QTest::newRow("at the start") << u""_s;
    QTest::newRow("after a set-up") << u"Return pick:3"_s;
    QTest::newRow("with the answer shown") << u"Return Tab:answer Space"_s;
    QTest::newRow("after a loss") << keysForMistakes(10);
    QTest::newRow("after the win") << u"Return "_s + solvingClicks(u"tick:65"_s);
}

void AccessibilityTest::everythingAReaderReachesIsSpeakable()
{
    QFETCH(QString, steps);
    ReaderFixture w;
    w.play(steps);
    w.takeNews();
    static const QRegularExpression unspeakable(u"[\\x{3400}-\\x{9FFF}\\x{F900}-\\x{FAFF}](?! [ぁ-ゖ])|[０-９]"_s);
    QList<QAccessibleInterface *> todo{QAccessible::queryAccessibleInterface(&w.window)};
    int nodes = 0;
    while (!todo.isEmpty()) {
        QAccessibleInterface *node = todo.takeFirst();
        ++nodes;
        for (int i = 0; i < node->childCount(); ++i)
            todo << node->child(i);
        const QString name = node->text(QAccessible::Name);
        const QString where = u"%1 (%4, role %2, a child of %3)"_s.arg(name).arg(int(node->role()))
                                  .arg(node->parent() ? node->parent()->text(QAccessible::Name) : u"none"_s,
                                       node->object() ? QString::fromLatin1(node->object()->metaObject()->className()) : u"no object"_s);
        // Nameless only where there is nothing to say: a container whose
        // words are its children's (the news), a label left blank, a point
        // hidden from the player (where the reader's focus rests while the
        // window is left).
        const auto *label = qobject_cast<const QLabel *>(node->object());
        const bool showsNothing = node->childCount() > 0 || (label && label->text().isEmpty())
                               || node->state().invisible;
        QVERIFY2(!name.isEmpty() || showsNothing, qPrintable(u"a nameless node: "_s + where));
        for (QAccessible::Text text : {QAccessible::Name, QAccessible::Description, QAccessible::Value}) {
            const QString said = node->text(text);
            const QRegularExpressionMatch match = unspeakable.match(said);
            QVERIFY2(!match.hasMatch(),
                     qPrintable(u"'%1' in \"%2\" of %3"_s.arg(match.captured(), said, where)));
        }
    }
    QVERIFY2(nodes > GameWindow::CellCount + GameWindow::SymbolCount, qPrintable(u"only %1 nodes"_s.arg(nodes)));
}

// Orca looks through the window's children on every move: the fixed
// captions make one child, a panel, and are each found inside it; the
// message, which changes, stays a child of the window.
void AccessibilityTest::captionsLieInOnePanel()
{
    ReaderFixture w;
    QAccessibleInterface *window = QAccessible::queryAccessibleInterface(&w.window);
    QList<QObject *> inPanel, inWindow;
    int panels = 0;
    for (int i = 0; i < window->childCount(); ++i) {
        QAccessibleInterface *child = window->child(i);
        inWindow << child->object();
        if (child->object())
            continue;
        ++panels;
        QCOMPARE(child->role(), QAccessible::Grouping);
        for (int k = 0; k < child->childCount(); ++k) {
            inPanel << child->child(k)->object();
            QCOMPARE(child->child(k)->parent(), child);
            QCOMPARE(child->indexOfChild(child->child(k)), k);
        }
    }
    QCOMPARE(panels, 1);
    QVERIFY(inWindow.contains(w.window.messageLabel));
    for (Label *label : w.window.findChildren<Label *>(Qt::FindDirectChildrenOnly))
        if (label != w.window.messageLabel)
            QVERIFY2(inPanel.contains(label) && !inWindow.contains(label), qPrintable(label->text()));
}

// The answer button is a toggle to a screen reader, pressed while the answer
// is shown; pressing it through the reader shows and hides the answer.
void AccessibilityTest::answerButtonSaysWhetherTheAnswerIsShown()
{
    ReaderFixture w;
    QAccessibleInterface *button = QAccessible::queryAccessibleInterface(w.window.answerButton);
    COMPARE_TEXT(button->text(QAccessible::Name), SpokenNames::control(SpokenNames::Control::AnswerButton));
    QVERIFY(button->state().checkable);
    QVERIFY2(button->state().checked, "the blank overlays stand in front at start");
    w.press(u"Return"_s); // a set-up hides the answer
    QVERIFY(!button->state().checked);
    button->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QVERIFY(w.game.answerShown());
    QVERIFY(button->state().checked);
    w.click(w.window.answerButton);
    QVERIFY(!button->state().checked);
}

void AccessibilityTest::theCellUnderTheCursorHasTheReadersFocus()
{
    // Events only reach a live screen reader (the end-to-end test listens
    // to Orca itself); here the state they carry is checked.
    ReaderFixture w;
    const GameWindow &g = w.window;
    const auto reader = [](QObject *o) { return QAccessible::queryAccessibleInterface(o); };
    w.press(u"Return Shift+Tab:board Right"_s);
    QVERIFY2(reader(g.cells[1])->state().focused, "the cell under the cursor has the reader's focus");
    QVERIFY(!reader(g.cells[0])->state().focused);
    QCOMPARE(reader(g.boardCursor)->focusChild()->object(), g.cells[1]);
}

void AccessibilityTest::whatHappensIsSaid_data()
{
    // Steps as PlayFixture::play takes them; the news is what the last step
    // has the screen reader say.
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("news");
    const QString answerButton = u"Tab:answer"_s; // from the number box
    const QString backToBoard = u"Shift+Tab:board"_s;
    // The sentences are spelt out in tst_spokennews and tst_boardreview;
    // here, that the reader hears the speech's sentence for the same game,
    // played on a game value alone, when the keys are pressed in the window.
    using BoardReview::Request;
    using TestSupport::played;
    // A review key's answer on the cursor's cell, the top left one.
    const auto review = [](const QString &steps, Request request) {
        return BoardReview::spoken(played(steps), 0, request);
    };
    // Numbers are said in ASCII digits, which Debian's Japanese voice
    // reads; it drops the window's full-width ones.
    QTest::newRow("a set-up says the puzzle is laid out, and the message in ASCII digits")
        << u"Return"_s << SpokenNews::setUp(played(u"setup:1"_s));
    QTest::newRow("a set-up of a number with no puzzle says so")
        << u"Backspace 7 Return"_s << SpokenNews::setUp(played(u"setup:7"_s));
    QTest::newRow("a set-up of a box holding no number says so")
        << u"type:abc Return"_s << SpokenNews::setUp(played(u"setup:abc"_s));
    QTest::newRow("a full-width number typed is said in ASCII digits")
        << u"type:１２ Return"_s << SpokenNews::setUp(played(u"setup:１２"_s));
    QTest::newRow("Up in the number box says the new number") << u"Up"_s << SpokenNews::puzzleNumber(2);
    QTest::newRow("▼ says the new number") << u"Up Tab:down Space"_s << SpokenNews::puzzleNumber(1);
    QTest::newRow("a pick by key says the symbol and its digit")
        << u"Return Shift+Tab:board 4"_s << SpokenNews::pick(played(u"setup:1 pick:4"_s));
    QTest::newRow("a pick by click says the same")
        << u"Return pick:2"_s << SpokenNews::pick(played(u"setup:1 pick:2"_s));
    QTest::newRow("a placement says the cell with its new symbol")
        << u"Return Shift+Tab:board 9 Space"_s << saidOfPlacement(u"setup:1 pick:9 cell:0"_s);
    QTest::newRow("a placement by click says the same")
        << u"Return pick:9 cell:0"_s << saidOfPlacement(u"setup:1 pick:9 cell:0"_s);
    QTest::newRow("a mistake says the new count") << keysForMistakes(1) << saidOfPlacement(mistakeSteps(1));
    QTest::newRow("a mistake on a starting cell says it is filled")
        << u"Return Shift+Tab:board 6 Right Space"_s << saidOfPlacement(u"setup:1 pick:6 cell:1"_s);
    QTest::newRow("a mistake on a placed cell says it is filled")
        << u"Return Shift+Tab:board 9 Space Space"_s << saidOfPlacement(u"setup:1 pick:9 cell:0 cell:0"_s);
    QTest::newRow("Space on a cell before any set-up says no puzzle is laid out")
        << u"Shift+Tab:board Space"_s << saidOfPlacement(u"cell:0"_s);
    QTest::newRow("a mistake before any pick says nothing is picked")
        << u"Return Shift+Tab:board Space"_s << saidOfPlacement(u"setup:1 cell:0"_s);
    QTest::newRow("the tenth mistake says the count and that the game is over")
        << keysForMistakes(10) << saidOfPlacement(mistakeSteps(10));
    QTest::newRow("the last placement says the cell, success and the time")
        << u"Return "_s + solvingClicks(u"tick:65"_s) << saidOfPlacement(u"setup:1 "_s + solvingClicks(u"tick:65"_s));
    QTest::newRow("showing the answer says so")
        << u"Return "_s + answerButton + u" Space"_s << SpokenNews::answerShown(played(u"setup:1 answer"_s));
    QTest::newRow("hiding it again says so")
        << u"Return "_s + answerButton + u" Space Space"_s
        << SpokenNews::answerShown(played(u"setup:1 answer answer"_s));
    QTest::newRow("Space on a cell while the answer is shown says why nothing is placed")
        << u"Return "_s + answerButton + u" Space "_s + backToBoard + u" 9 Space"_s
        << saidOfPlacement(u"setup:1 answer pick:9 cell:0"_s);
    QTest::newRow("T on the board reads the time")
        << u"Return tick:3723 Shift+Tab:board T"_s << SpokenNews::time(played(u"setup:1 tick:3723"_s));
    QTest::newRow("T before any set-up says the clock is stopped")
        << u"Shift+Tab:board T"_s << SpokenNews::time(played(u""_s));
    QTest::newRow("T after a loss says the time the game ended with")
        << u"Return tick:65 "_s + keysForMistakes(10).mid(7) + u" tick:5 T"_s
        << SpokenNews::time(played(u"setup:1 tick:65 "_s + mistakeSteps(10).mid(8) + u" tick:5"_s));
    QTest::newRow("T after the win says the winning time")
        << u"Return "_s + solvingClicks(u"tick:65"_s) + u" Shift+Tab:board T"_s
        << SpokenNews::time(played(u"setup:1 "_s + solvingClicks(u"tick:65"_s)));
    QTest::newRow("T on the palette reads the time too")
        << u"Return tick:7 Shift+Tab:palette T"_s << SpokenNews::time(played(u"setup:1 tick:7"_s));
    QTest::newRow("an arrow at the board's left edge says so")
        << u"Return Shift+Tab:board Left"_s << SpokenNews::edge(Qt::LeftEdge);
    QTest::newRow("at its top edge") << u"Return Shift+Tab:board Up"_s << SpokenNews::edge(Qt::TopEdge);
    QTest::newRow("at its right edge, by End and then Right")
        << u"Return Shift+Tab:board End Right"_s << SpokenNews::edge(Qt::RightEdge);
    QTest::newRow("End at the right edge already says so")
        << u"Return Shift+Tab:board End End"_s << SpokenNews::edge(Qt::RightEdge);
    QTest::newRow("at its bottom edge")
        << u"Return Shift+Tab:board Down Down Down Down Down Down Down Down Down"_s << SpokenNews::edge(Qt::BottomEdge);
    QTest::newRow("an arrow that moves says nothing itself") << u"Return Shift+Tab:board Right"_s << u""_s;
    QTest::newRow("on the palette, Home at its first box says so")
        << u"Shift+Tab:palette Home"_s << SpokenNews::edge(Qt::LeftEdge);
    QTest::newRow("on the palette, Down says it is the bottom edge")
        << u"Shift+Tab:palette Down"_s << SpokenNews::edge(Qt::BottomEdge);
    // The review keys, heard through the window (what each says is tested
    // on the game alone in tst_boardreview).
    QTest::newRow("R on the board reads the cursor's row")
        << u"Return Shift+Tab:board R"_s << review(u"setup:1"_s, Request::Row);
    QTest::newRow("Caps Lock's capital R reads the row too")
        << u"Return Shift+Tab:board capslock:R"_s << review(u"setup:1"_s, Request::Row);
    QTest::newRow("Shift+R says what the row lacks, with digits")
        << u"Return Shift+Tab:board Shift+R"_s << review(u"setup:1"_s, Request::MissingInRow);
    QTest::newRow("N says nothing itself when it moves") << u"Return Shift+Tab:board Right N"_s << u""_s;
    QTest::newRow("N before any set-up says no puzzle is laid out")
        << u"Shift+Tab:board N"_s << review(u""_s, Request::NextEmpty);
    QTest::newRow("letters in the number box are typing, not review keys") << u"R"_s << u""_s;
    QTest::newRow("the clock running says nothing by itself") << u"Return Shift+Tab:board tick:30"_s << u""_s;
}

void AccessibilityTest::whatHappensIsSaid()
{
    QFETCH(QString, steps);
    QFETCH(QString, news);
    ReaderFixture w;
    QStringList heard;
    w.play(steps, [&] { heard = w.takeNews(); });
    COMPARE_TEXT(heard.join(u'|'), news);
}

void AccessibilityTest::whatReachesAReader_data()
{
    // An event of `control` as Qt makes it, while the player is in that
    // control or not, and whether a reader is told of it.
    QTest::addColumn<QString>("control");
    QTest::addColumn<bool>("playerIn");
    QTest::addColumn<QAccessible::Event>("event");
    QTest::addColumn<bool>("reaches");
    QTest::newRow("the clock rewrites the time box") << u"time box"_s << false << QAccessible::TextUpdated << false;
    QTest::newRow("the caret follows the clock's rewrite")
        << u"time box"_s << false << QAccessible::TextCaretMoved << false;
    QTest::newRow("the clock, the player in the time box")
        << u"time box"_s << true << QAccessible::TextUpdated << true;
    QTest::newRow("the time box gains the focus") << u"time box"_s << true << QAccessible::Focus << true;
    QTest::newRow("typing a puzzle number") << u"number box"_s << true << QAccessible::TextUpdated << true;
    QTest::newRow("a mistake rewrites the mistakes box")
        << u"mistakes box"_s << false << QAccessible::TextUpdated << true;
    QTest::newRow("a placement renames a cell") << u"cell 0"_s << false << QAccessible::NameChanged << true;
}

void AccessibilityTest::whatReachesAReader()
{
    QFETCH(QString, control);
    QFETCH(bool, playerIn);
    QFETCH(QAccessible::Event, event);
    QFETCH(bool, reaches);
    ReaderFixture w;
    w.press(u"Return"_s); // the clock runs
    QWidget *widget = controlNamed(w.window, control);
    if (playerIn)
        widget->setFocus();
    QCOMPARE(widget->hasFocus(), playerIn);
    std::unique_ptr<QAccessibleEvent> made;
    if (event == QAccessible::TextUpdated)
        made = std::make_unique<QAccessibleTextUpdateEvent>(widget, 0, u"0:0:1"_s, u"0:0:2"_s);
    else if (event == QAccessible::TextCaretMoved)
        made = std::make_unique<QAccessibleTextCursorEvent>(widget, 0);
    else
        made = std::make_unique<QAccessibleEvent>(widget, event);
    QCOMPARE(reachesScreenReaders(made.get()), reaches);
}

// A screen reader may write into a box, as a player types: at a place in
// its text, printable characters, up to the box's length. Anything else
// leaves the box as it was, whatever numbers the reader sends.
void AccessibilityTest::aReaderEditsABoxOnlyAsAPlayerCould_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("edit"); // insert, delete, replace or set
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("left"); // the box's text afterwards
    const QString longer(40000, u'1');
    QTest::newRow("a digit typed at the end") << u"number box"_s << u"insert"_s << 1 << 1 << u"2"_s << u"12"_s;
    QTest::newRow("a full-width digit, as a Japanese keyboard types it")
        << u"number box"_s << u"replace"_s << 0 << 1 << u"２"_s << u"２"_s;
    QTest::newRow("a character deleted") << u"number box"_s << u"delete"_s << 0 << 1 << u""_s << u""_s;
    QTest::newRow("the whole text set") << u"mistakes box"_s << u"set"_s << 0 << 0 << u"3"_s << u"3"_s;
    QTest::newRow("a line break is refused") << u"number box"_s << u"insert"_s << 0 << 0 << u"a\nb"_s << u"1"_s;
    QTest::newRow("control characters are refused")
        << u"number box"_s << u"set"_s << 0 << 0 << u"a\nb\x01\x7f"_s << u"1"_s;
    QTest::newRow("a NUL is refused") << u"mistakes box"_s << u"insert"_s << 0 << 0 << QString(3, QChar(0)) << u""_s;
    QTest::newRow("a lone half of a surrogate pair is refused")
        << u"number box"_s << u"insert"_s << 0 << 0 << QString(QChar(0xD800)) << u"1"_s;
    QTest::newRow("a place past the end is refused") << u"number box"_s << u"insert"_s << 5 << 5 << u"2"_s << u"1"_s;
    QTest::newRow("a deletion running backwards past the start is refused")
        << u"number box"_s << u"delete"_s << 0 << std::numeric_limits<int>::min() << u""_s << u"1"_s;
    QTest::newRow("more than the box holds is refused")
        << u"time box"_s << u"insert"_s << 0 << 0 << longer << u"-1:-1:-1"_s;
}

void AccessibilityTest::aReaderEditsABoxOnlyAsAPlayerCould()
{
    QFETCH(QString, box);
    QFETCH(QString, edit);
    QFETCH(int, start);
    QFETCH(int, end);
    QFETCH(QString, text);
    QFETCH(QString, left);
    ReaderFixture w;
    QAccessibleInterface *reader = readerOf(w.window, box);
    QAccessibleEditableTextInterface *editable = reader->editableTextInterface();
    QVERIFY(editable);
    if (edit == u"insert"_s)
        editable->insertText(start, text);
    else if (edit == u"delete"_s)
        editable->deleteText(start, end);
    else if (edit == u"replace"_s)
        editable->replaceText(start, end, text);
    else
        reader->setText(QAccessible::Value, text);
    QCOMPARE(qobject_cast<QLineEdit *>(controlNamed(w.window, box))->text(), left);
    QCOMPARE(reader->textInterface()->characterCount(), int(left.size()));
}

// A reader's mouse review asks the window what lies at a point, then that
// child, and so on down: it must come to what is drawn there.
void AccessibilityTest::whatLiesAtAPointIsWhatIsDrawnThere_data()
{
    QTest::addColumn<QString>("control");
    for (const char *control : {"cell 0", "cell 3", "palette box 5", "swatch", "number box", "mistakes box",
                                "set-up button", "answer button", "title", "message"})
        QTest::newRow(control) << QString::fromLatin1(control);
}

void AccessibilityTest::whatLiesAtAPointIsWhatIsDrawnThere()
{
    QFETCH(QString, control);
    ReaderFixture w;
    w.press(keysForMistakes(1)); // the message label shows a caption
    QWidget *drawn = controlNamed(w.window, control);
    const QPoint point = drawn->mapToGlobal(drawn->rect().center());
    QAccessibleInterface *found = QAccessible::queryAccessibleInterface(&w.window);
    QStringList path;
    for (QAccessibleInterface *deeper = found; deeper; deeper = deeper->childAt(point.x(), point.y())) {
        found = deeper;
        path << deeper->text(QAccessible::Name);
    }
    QVERIFY2(found->object() == drawn, qPrintable(u"found %1"_s.arg(path.join(u" > "_s))));
}

// Before any news the news bar is hidden, and its text says so.
void AccessibilityTest::theNewsIsHiddenUntilTheFirstNews()
{
    ReaderFixture w;
    QAccessibleInterface *news = readerOf(w.window, u"news text"_s);
    QVERIFY2(news->state().invisible, "the news text shows before any news");
    w.press(u"Return"_s);
    w.takeNews();
    QVERIFY2(!news->state().invisible, "the news text is hidden once there is news");
}

void AccessibilityTest::cleanup()
{
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

QTEST_MAIN(AccessibilityTest)
#include "tst_accessibility.moc"
