// What a screen reader says of the game, computed from the game value
// alone: the names of the boxes, the time and the message in words, a
// set-up, and what a click on a cell brought about. Puzzle 1's symbols are
// 暑さ寒サも彼岸まで (1 to 9); its first row's solution is 968512473.

#include "speech/spokennames.h"
#include "speech/spokennews.h"
#include "testsupport.h"

#include <QTest>

using namespace Qt::StringLiterals;
using TestSupport::played;

// Two data-driven tests check the exact Japanese sentences made for a screen reader. Each row
// writes a game as a string of steps, which played() turns into a Game value. The first test only
// questions that finished game; the second plays one more click on it and checks the news of that
// click. Rows share no state, so each can be run or changed alone.
class SpokenNewsTest : public QObject
{
    Q_OBJECT
private slots:
    void whatIsSaidOfTheGame_data();
    void whatIsSaidOfTheGame();
    void whatAClickOnACellBrings_data();
    void whatAClickOnACellBrings();
};

void SpokenNewsTest::whatIsSaidOfTheGame_data()
{
    QTest::addColumn<QString>("steps");
    // The number after the colon counts from 0, while the spoken text counts from 1: "cell:1" is
    // row 1, column 2, and "palette:5" is announced as 6. A pick step, by contrast, takes the
    // digit itself.
    QTest::addColumn<QString>("asked"); // "cell:K", "palette:N", "swatch", "pick", "time", "message", "setup"
    QTest::addColumn<QString>("said");
    QTest::newRow("a cell before any set-up is empty, not the blank answer in front")
        << u""_s << u"cell:0"_s << u"1ぎょう 1れつ くうらん"_s;
    QTest::newRow("a starting cell") << u"setup:1"_s << u"cell:1"_s << u"1ぎょう 2れつ 彼 ひ"_s;
    // Cell 0's solution is 9, and the ninth symbol is で, so the answer is what gets named here.
    QTest::newRow("a cell under the shown answer says the answer")
        << u"setup:1 answer"_s << u"cell:0"_s << u"1ぎょう 1れつ かいとう ひらがなの で"_s;
    QTest::newRow("a palette box of puzzle 2, with its digit") << u"setup:2"_s << u"palette:5"_s << u"6 福 ふく"_s;
    QTest::newRow("the swatch before a pick") << u""_s << u"swatch"_s << u"せんたくした もじ なし"_s;
    QTest::newRow("the swatch after a pick") << u"setup:1 pick:3"_s << u"swatch"_s << u"せんたくした もじ 3 寒 さむ"_s;
    QTest::newRow("a pick says its digit") << u"setup:1 pick:4"_s << u"pick"_s << u"4 カタカナの サ"_s;
    QTest::newRow("the time before any set-up: the clock is stopped") << u""_s << u"time"_s << u"じかん とまっています"_s;
    // 3723 seconds is 1 × 3600 + 2 × 60 + 3. The 65-second rows have no hour part, and none is
    // said.
    QTest::newRow("the time from seconds, hours when there are any")
        << u"setup:1 tick:3723"_s << u"time"_s << u"じかん 1じかん 2ふん 3びょう"_s;
    // With -1 no cell is left out, so the filling wins the game. The 5 seconds ticked afterwards
    // must not count: the time stays at 65.
    QTest::newRow("the time a won game ended with")
        << u"setup:1 tick:65 fill-all-but:-1 tick:5"_s << u"time"_s << u"じかん 1ふん 5びょう とまっています"_s;
    QTest::newRow("the message in ASCII digits") << u"setup:1"_s << u"message"_s << u"おてつきは 10かいまでです。"_s;
    QTest::newRow("the win's message says its time in words")
        << u"setup:1 tick:65 fill-all-but:-1"_s << u"message"_s << u"せいかいです。じかんは 1ふん 5びょう でした。"_s;
    QTest::newRow("a set-up that laid out a puzzle")
        << u"setup:1"_s << u"setup"_s << u"だい1もんを ならべました。　おてつきは 10かいまでです。"_s;
    // "1e0" reads as the number 1, so the sentence must equal the one for a plain "1".
    QTest::newRow("a set-up says the number as read, not as typed")
        << u"setup:1e0"_s << u"setup"_s << u"だい1もんを ならべました。　おてつきは 10かいまでです。"_s;
    QTest::newRow("a set-up of a number with no puzzle")
        << u"setup:１２"_s << u"setup"_s << u"だい12もんは ありません。　おてつきは 10かいまでです。"_s;
    QTest::newRow("a set-up of a box holding no number")
        << u"setup:abc"_s << u"setup"_s << u"もんだいばんごうが かずでは ありません。　おてつきは 10かいまでです。"_s;
}

void SpokenNewsTest::whatIsSaidOfTheGame()
{
    QFETCH(QString, steps);
    QFETCH(QString, asked);
    QFETCH(QString, said);
    const Game game = played(steps);
    // For a question without a colon the section is empty and n becomes 0, which those answers
    // never use.
    const int n = asked.section(u':', 1).toInt();
    const QHash<QString, std::function<QString()>> answers{
        {u"cell"_s, [&] { return SpokenNames::cell(game, n); }},
        {u"palette"_s, [&] { return SpokenNames::paletteBox(game, n); }},
        {u"swatch"_s, [&] { return SpokenNames::swatch(game); }},
        {u"pick"_s, [&] { return SpokenNews::pick(game); }},
        {u"time"_s, [&] { return SpokenNews::time(game); }},
        {u"message"_s, [&] { return SpokenNews::message(game); }},
        {u"setup"_s, [&] { return SpokenNews::setUp(game); }},
    };
    // A misspelt question has to stop here: value() would return an empty std::function, and
    // calling that throws.
    QVERIFY(answers.contains(asked.section(u':', 0, 0)));
    COMPARE_TEXT(answers.value(asked.section(u':', 0, 0))(), said);
}

void SpokenNewsTest::whatAClickOnACellBrings_data()
{
    QTest::addColumn<QString>("steps");
    QTest::addColumn<int>("cell");
    QTest::addColumn<QString>("said");
    QTest::newRow("before any set-up: no puzzle is laid out yet, and how to start one")
        << u""_s << 0 << u"まだ もんだいが ならんでいません。もんだいセットで はじめます。"_s;
    QTest::newRow("while the answer is shown: why nothing is placed")
        << u"setup:1 answer pick:9"_s << 0 << u"かいとうの ひょうじちゅうは おけません。もういちど かいとうを みるで かくせます。"_s;
    QTest::newRow("a placement: the cell with its symbol") << u"setup:1 pick:9"_s << 0 << u"1ぎょう 1れつ ひらがなの で"_s;
    QTest::newRow("a wrong symbol: the count alone") << u"setup:1 pick:1"_s << 0 << u"おてつき 1かい"_s;
    // Cell 1's solution is 6, so even the right symbol is a mistake on a cell already filled.
    QTest::newRow("a filled cell: that it is filled, and the count")
        << u"setup:1 pick:6"_s << 1 << u"1ぎょう 2れつは もう うまっています。　おてつき 1かい"_s;
    QTest::newRow("nothing picked: that, and the count")
        << u"setup:1"_s << 0 << u"もじを えらんでいません。　おてつき 1かい"_s;
    // Nine wrong placements are played in the steps; the click under test is the tenth.
    QTest::newRow("the tenth mistake: the count and the end")
        << u"setup:1 pick:1 cell:0 cell:0 cell:0 cell:0 cell:0 cell:0 cell:0 cell:0 cell:0"_s << 0
        << u"おてつき 10かい　おてつきを 10かい したので やりなおしです。"_s;
    // Index 80 is 8 × 9 + 8, the last cell, and its click completes the grid.
    QTest::newRow("the last placement: the cell, success and the time")
        << u"setup:1 tick:65 fill-all-but:80 pick:8"_s << 80 << u"9ぎょう 9れつ ひらがなの ま　せいかいです。じかんは 1ふん 5びょう でした。"_s;
}

void SpokenNewsTest::whatAClickOnACellBrings()
{
    QFETCH(QString, steps);
    QFETCH(int, cell);
    QFETCH(QString, said);
    Game game = played(steps);
    // The click comes first because the sentence needs both its outcome and the game as it stands
    // afterwards, with the new mistake count or final time.
    const Game::Outcomes outcome = game.place(cell);
    COMPARE_TEXT(SpokenNews::cellPlayed(game, cell, outcome), said);
}

QTEST_APPLESS_MAIN(SpokenNewsTest)
#include "tst_spokennews.moc"
