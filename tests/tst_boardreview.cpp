// What the board's review keys say, computed from the game alone: a blind
// player hears in one key what a sighted one sees at a glance. Boards are
// set up by moves on the game value; symbols of puzzle 1 are 暑さ寒サも彼岸まで
// (1 to 9), of puzzle 2 笑う門には福来たる.

#include "speech/boardreview.h"
#include "testsupport.h"

#include <QTest>

using namespace Qt::StringLiterals;
using Request = BoardReview::Request;

// Lets a test table hold a Request in a column, for addColumn to declare and QFETCH to read back.
Q_DECLARE_METATYPE(BoardReview::Request)

using TestSupport::played;

// Qt Test runs each test once for every row its _data twin adds. Nothing is kept between rows:
// each builds its own game value, so rows can be added or moved freely.
class BoardReviewTest : public QObject
{
    Q_OBJECT
private slots:
    void whatEachKeySays_data();
    void whatEachKeySays();
    void helpSaysWhatEachDigitPicks_data();
    void helpSaysWhatEachDigitPicks();
    void helpNamesEveryKeyOfTheTable_data();
    void helpNamesEveryKeyOfTheTable();
};

void BoardReviewTest::whatEachKeySays_data()
{
    // Puzzle 1's first row holds .彼...さサ.. (060002400), its first column
    // ..さ岸ま..彼. (002780060), its middle block .も暑さ.岸... (051207000).
    QTest::addColumn<QString>("steps");
    // Cells count from 0, row by row, nine to a row: 40 is 4 * 9 + 4, the fifth cell of the fifth
    // row. The spoken numbers start at 1.
    QTest::addColumn<int>("cell");
    QTest::addColumn<Request>("request");
    QTest::addColumn<QString>("said");

    // A lone empty cell is said without a number, a run of them once with its length: 060002400
    // gives one empty, 彼, three empty, さ, サ, two empty.
    const QString firstRow = u"くうらん、彼 ひ、くうらん 3つ、ひらがなの さ、カタカナの サ、くうらん 2つ"_s;
    QTest::newRow("R reads the row left to right, runs of empty cells counted")
        << u"setup:1"_s << 4 << Request::Row << u"1ぎょうめ　"_s + firstRow;
    // Cell 9 starts the second row, so the column has to be read from its top and not from the
    // cell asked about.
    QTest::newRow("C reads the column top to bottom")
        << u"setup:1"_s << 9 << Request::Column
        << u"1れつめ　くうらん 2つ、ひらがなの さ、岸 がん、ひらがなの ま、くうらん 2つ、彼 ひ、くうらん"_s;
    QTest::newRow("B reads the block row by row, each row named, no run of empty cells across rows")
        << u"setup:1"_s << 40 << Request::Block
        << u"まんなかの ブロック　4ぎょうめ くうらん、ひらがなの も、暑 あつ。5ぎょうめ ひらがなの さ、くうらん、岸 がん。"
           u"6ぎょうめ くうらん 3つ"_s;
    // Row 1 ends with an empty cell and row 2 begins with one. Each is said by itself: counting on
    // across the row's end would make them くうらん 2つ.
    QTest::newRow("B on the top left block")
        << u"setup:1"_s << 20 << Request::Block
        << u"ひだりうえの ブロック　1ぎょうめ くうらん、彼 ひ、くうらん。2ぎょうめ くうらん、寒 さむ、くうらん。"
           u"3ぎょうめ ひらがなの さ、くうらん 2つ"_s;
    // Filling cells 0 and 3 also breaks up the run of three empty cells: cells 2 and 4 are now
    // said singly, on either side of も.
    QTest::newRow("a placed symbol is read like a starting one")
        << u"setup:1 fill:0,3"_s << 0 << Request::Row
        << u"1ぎょうめ　ひらがなの で、彼 ひ、くうらん、ひらがなの も、くうらん、ひらがなの さ、カタカナの サ、くうらん 2つ"_s;
    // The heading gains かいとう, so that the solution is not taken for the player's own progress.
    QTest::newRow("while the answer is shown R reads the solution")
        << u"setup:1 answer"_s << 0 << Request::Row
        << u"1ぎょうめ かいとう　ひらがなの で、彼 ひ、ひらがなの ま、ひらがなの も、暑 あつ、ひらがなの さ、カタカナの サ、岸 がん、寒 さむ"_s;
    QTest::newRow("the last row of puzzle 2")
        << u"setup:2"_s << 80 << Request::Row << u"9ぎょうめ　くうらん、ひらがなの た、くうらん、ひらがなの う、くうらん 5つ"_s;

    // The row holds 6, 2 and 4, which leaves 1, 3, 5, 7, 8 and 9. Each symbol comes after the
    // digit that picks it.
    QTest::newRow("Shift+R names what the row lacks, in palette order, with digits")
        << u"setup:1"_s << 8 << Request::MissingInRow
        << u"1ぎょうめに たりない もじ　1 暑 あつ、3 寒 さむ、5 ひらがなの も、7 岸 がん、8 ひらがなの ま、9 ひらがなの で"_s;
    QTest::newRow("Shift+C for the column")
        << u"setup:1"_s << 72 << Request::MissingInColumn
        << u"1れつめに たりない もじ　1 暑 あつ、3 寒 さむ、4 カタカナの サ、5 ひらがなの も、9 ひらがなの で"_s;
    // The block starts with 5, 1, 2 and 7, and cell 30 receives its 3, so 寒 must drop out and
    // leave 4, 6, 8 and 9. Cell 50 is another cell of the same block.
    QTest::newRow("Shift+B for the block, less what was placed")
        << u"setup:1 fill:30"_s << 50 << Request::MissingInBlock
        << u"まんなかの ブロックに たりない もじ　4 カタカナの サ、6 彼 ひ、8 ひらがなの ま、9 ひらがなの で"_s;
    // These six cells are all the gaps of row 1. With none left, a sentence of its own replaces a
    // heading with an empty list.
    QTest::newRow("a full row lacks nothing")
        << u"setup:1 fill:0,2,3,4,7,8"_s << 0 << Request::MissingInRow << u"1ぎょうめは ぜんぶ うまっています。"_s;
    // The shown solution has no gaps, so the count must come from the player's board. The opening
    // words say so, and the same six symbols follow as without the answer.
    QTest::newRow("while the answer is shown, what is left to place on the player's own board")
        << u"setup:1 answer"_s << 0 << Request::MissingInRow
        << u"じぶんの ばんめんでは 1ぎょうめに たりない もじ　1 暑 あつ、3 寒 さむ、5 ひらがなの も、7 岸 がん、8 ひらがなの ま、9 ひらがなの で"_s;
    QTest::newRow("puzzle 2's symbols with their digits")
        << u"setup:2"_s << 0 << Request::MissingInRow
        << u"1ぎょうめに たりない もじ　1 笑 わら、2 ひらがなの う、3 門 かど、4 ひらがなの に、5 ひらがなの は、6 福 ふく、8 ひらがなの た、9 ひらがなの る"_s;

    QTest::newRow("E counts puzzle 1's empty cells") << u"setup:1"_s << 0 << Request::EmptyCells << u"くうらん 57マス"_s;
    QTest::newRow("E after two placements") << u"setup:1 fill:0,2"_s << 0 << Request::EmptyCells
                                            << u"くうらん 55マス"_s;
    QTest::newRow("E on puzzle 2") << u"setup:2"_s << 0 << Request::EmptyCells << u"くうらん 58マス"_s;
    // No cell has the number -1, so nothing is left out and the whole board is filled.
    QTest::newRow("E on a solved board") << u"setup:1 fill-all-but:-1"_s << 0 << Request::EmptyCells
                                         << u"くうらんは ありません。"_s;
    // One cell filled before the answer is shown takes 57 down to 56. The solution on show must
    // not make it none.
    QTest::newRow("E while the answer is shown counts the player's own board")
        << u"setup:1 fill:0 answer"_s << 0 << Request::EmptyCells << u"じぶんの ばんめんでは くうらん 56マス"_s;

    QTest::newRow("W at the top left") << u"setup:1"_s << 0 << Request::Where << u"1ぎょう 1れつ ひだりうえの ブロック"_s;
    QTest::newRow("W in the top middle block") << u"setup:1"_s << 5 << Request::Where << u"1ぎょう 6れつ うえの ブロック"_s;
    QTest::newRow("W in the middle") << u"setup:1"_s << 40 << Request::Where << u"5ぎょう 5れつ まんなかの ブロック"_s;
    QTest::newRow("W in the left block of the middle row") << u"setup:1"_s << 29 << Request::Where
                                                           << u"4ぎょう 3れつ ひだりの ブロック"_s;
    QTest::newRow("W at the bottom right") << u"setup:1"_s << 80 << Request::Where << u"9ぎょう 9れつ みぎしたの ブロック"_s;
    // A position needs no puzzle, so this request is answered on an empty game while the others
    // below get the no-puzzle sentence. Cell 12 is 1 * 9 + 3: row 2, column 4.
    QTest::newRow("W before any set-up still says where") << u""_s << 12 << Request::Where
                                                          << u"2ぎょう 4れつ うえの ブロック"_s;

    QTest::newRow("N on a solved board says no cell is empty")
        << u"setup:2 fill-all-but:-1"_s << 7 << Request::NextEmpty << u"くうらんの マスは ありません。"_s;
    // The search has to take in the cell it starts from. With 80 the only gap, going back from 80
    // must name 80 again and not report that no cell is empty.
    QTest::newRow("Shift+N on the only empty cell says it again")
        << u"setup:1 fill-all-but:80"_s << 80 << Request::PreviousEmpty << u"9ぎょう 9れつ くうらん"_s;

    // One sentence answers the requests that need a laid-out board, whether they read cells, list
    // missing symbols, count or search.
    const QString noPuzzle = u"まだ もんだいが ならんでいません。もんだいセットで はじめます。"_s;
    QTest::newRow("R before any set-up says no puzzle is laid out") << u""_s << 0 << Request::Row << noPuzzle;
    QTest::newRow("Shift+B before any set-up") << u""_s << 0 << Request::MissingInBlock << noPuzzle;
    QTest::newRow("E before any set-up") << u""_s << 0 << Request::EmptyCells << noPuzzle;
    QTest::newRow("N before any set-up") << u""_s << 0 << Request::NextEmpty << noPuzzle;
}

void BoardReviewTest::helpSaysWhatEachDigitPicks_data()
{
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("digits");
    // With no puzzle set up, the digits are explained with puzzle 1's symbols.
    QTest::newRow("H lists the board's keys and what each digit picks, before any set-up too")
        << u""_s
        << u"1 暑 あつ、2 ひらがなの さ、3 寒 さむ、4 カタカナの サ、5 ひらがなの も、6 彼 ひ、7 岸 がん、"
           u"8 ひらがなの ま、9 ひらがなの で"_s;
    QTest::newRow("H names puzzle 2's symbols on puzzle 2")
        << u"setup:2"_s
        << u"1 笑 わら、2 ひらがなの う、3 門 かど、4 ひらがなの に、5 ひらがなの は、6 福 ふく、7 来 き、"
           u"8 ひらがなの た、9 ひらがなの る"_s;
}

void BoardReviewTest::helpSaysWhatEachDigitPicks()
{
    QFETCH(QString, steps);
    QFETCH(QString, digits);
    const QString help = BoardReview::spoken(played(steps), 0, Request::Keys);
    // The wide space before and the full stop after pin the list down as the whole end of a
    // sentence: a tenth entry after 9, or one put before 1, would fail.
    QVERIFY2(help.contains(u"　"_s + digits + u"。"_s), qPrintable(u"the help says: "_s + help));
}

void BoardReviewTest::helpNamesEveryKeyOfTheTable_data()
{
    QTest::addColumn<QString>("key");      // as the help says it, without Shift
    QTest::addColumn<bool>("shifted");
    // The rows come from the key table itself, so a new board key is tested without an edit here.
    // Keys that work off the board, and those found on the keypad only, get no row.
    for (const Keys::Binding &binding : Keys::bindings())
        if (binding.board && !binding.keypadOnly)
            QTest::addRow("%s", qPrintable(Keys::nameOf(binding)))
                << BoardReview::spokenKey({binding.key, false, binding.board, {}}) << binding.shifted;
}

// A key rebound in the table, or a command the help forgets, leaves a key
// the player is never told of: each key of the board is named in a
// sentence of the help, with Shift where it takes Shift.
void BoardReviewTest::helpNamesEveryKeyOfTheTable()
{
    QFETCH(QString, key);
    QFETCH(bool, shifted);
    const QString help = BoardReview::spoken(Game(), 0, Request::Keys);
    bool named = false;
    // The key and シフト must stand in the same sentence. Looked for in the whole help, シフト would be
    // found in a sentence about some other key.
    for (const QString &sentence : help.split(u'。'))
        named = named || (sentence.contains(key) && (!shifted || sentence.contains(u"シフト"_s)));
    QVERIFY2(named, qPrintable(u"%1%2 is not named in \"%3\""_s.arg(shifted ? u"シフト"_s : QString(), key, help)));
}

void BoardReviewTest::whatEachKeySays()
{
    QFETCH(QString, steps);
    QFETCH(int, cell);
    QFETCH(Request, request);
    QFETCH(QString, said);
    // The whole text is compared, so punctuation, spacing and the order of the symbols count as
    // well as the words.
    COMPARE_TEXT(BoardReview::spoken(played(steps), cell, request), said);
}

// No application object is made: the spoken text is worked out from a game value, without a window
// or an event loop.
QTEST_APPLESS_MAIN(BoardReviewTest)
#include "tst_boardreview.moc"
