// Every kind of text the game says, put through Debian's own Japanese voice
// as a screen reader hands it over (espeak-ng's ja voice, asked for its
// phonemes with -x). That voice says every kanji as the English words
// "Chinese letter", so a framing word written in kanji is lost, and two
// words that differ only in kanji sound the same. Here the words around the
// symbols must come out as Japanese, and words of different meaning must
// come out as different phonemes.

#include "speech/boardreview.h"
#include "speech/spokennames.h"
#include "speech/spokennews.h"
#include "speech/symbolnames.h"
#include "testsupport.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>

using namespace Qt::StringLiterals;
using BoardReview::Request;
using SpokenNames::Control;
using TestSupport::played;

namespace {

// What espeak-ng's ja voice makes of `text`: its phonemes, or a failure.
QString phonemes(const QString &text)
{
    QProcess espeak;
    espeak.start(u"espeak-ng"_s, {u"-v"_s, u"ja"_s, u"-q"_s, u"-x"_s, text});
    if (!espeak.waitForFinished(30000) || espeak.exitCode() != 0)
        qFatal("espeak-ng (installed by tools/install-dependencies) did not run: %s",
               qPrintable(espeak.errorString()));
    return QString::fromUtf8(espeak.readAllStandardOutput()).simplified();
}

// What a listener tells apart: the phonemes without stress marks, pauses and
// word breaks, and without the "Chinese letter" a kanji symbol is said as
// before its reading (the reading is what tells symbols apart).
QString heard(const QString &text)
{
    static const QString kanjiNoise = phonemes(u"字"_s);
    QString said = phonemes(text).remove(kanjiNoise);
    static const QRegularExpression marks(u"[',_:!\\s]"_s);
    return said.remove(marks);
}

// The symbols of both puzzles.
const QList<Game::Symbol> &allSymbols()
{
    static const QList<Game::Symbol> symbols = [] {
        QList<Game::Symbol> all;
        for (const char *puzzle : {"setup:1", "setup:2"}) {
            const Game game = played(QString::fromLatin1(puzzle));
            for (int index = 0; index < Game::SymbolCount; ++index)
                all << game.paletteSymbol(index);
        }
        return all;
    }();
    return symbols;
}

// `text` less what may rightly sound foreign: the symbols' own characters
// (each followed by its reading) and the Latin key names (R, F1), which the
// voice spells as English letters.
QString framingWordsOf(QString text)
{
    for (const Game::Symbol &symbol : allSymbols())
        text.remove(QChar(symbol.character()));
    static const QRegularExpression latin(u"[A-Za-z]"_s);
    return text.remove(latin);
}

} // namespace

class SpokenWordsTest : public QObject
{
    Q_OBJECT
private slots:
    void framingWordsAreSaidInJapanese_data();
    void framingWordsAreSaidInJapanese();
    void meaningsSoundApart_data();
    void meaningsSoundApart();
    void emptyCellSoundsLikeNoSymbol_data();
    void emptyCellSoundsLikeNoSymbol();
};

void SpokenWordsTest::framingWordsAreSaidInJapanese_data()
{
    QTest::addColumn<QString>("text");
    const Game fresh;
    const Game puzzle1 = played(u"setup:1"_s);
    const Game shown = played(u"setup:1 answer"_s);

    QTest::newRow("an empty cell") << SpokenNames::cell(puzzle1, 0);
    QTest::newRow("a starting cell") << SpokenNames::cell(puzzle1, 1);
    QTest::newRow("a cell under the shown answer") << SpokenNames::cell(shown, 0);
    QTest::newRow("a palette box") << SpokenNames::paletteBox(puzzle1, 0);
    QTest::newRow("the swatch before a pick") << SpokenNames::swatch(fresh);
    QTest::newRow("the swatch after a pick") << SpokenNames::swatch(played(u"setup:1 pick:3"_s));
    const std::pair<Control, const char *> controls[] = {
        {Control::PuzzleNumberBox, "the number box"}, {Control::MistakesBox, "the mistakes box"},
        {Control::TimeBox, "the time box"},           {Control::StepUpButton, "the step-up button"},
        {Control::StepDownButton, "the step-down button"}, {Control::SetUpButton, "the set-up button"},
        {Control::AnswerButton, "the answer button"}, {Control::Board, "the board"},
        {Control::Palette, "the palette"},            {Control::Captions, "the captions' panel"},
    };
    for (const auto &[control, name] : controls)
        QTest::addRow("%s", name) << SpokenNames::control(control);
    using SpokenNames::Caption;
    const std::pair<Caption, const char *> captions[] = {
        {Caption::PuzzleNumber, "the puzzle number's caption"}, {Caption::Palette, "the palette's caption"},
        {Caption::Mistakes, "the mistakes' caption"},           {Caption::Swatch, "the swatch's caption"},
        {Caption::Rules, "the rules"},                          {Caption::Time, "the time's caption"},
        {Caption::Book, "the book"},                            {Caption::Feedback, "the feedback line"},
        {Caption::Terms, "the terms"},
    };
    for (const auto &[caption, name] : captions)
        QTest::addRow("%s", name) << SpokenNames::caption(caption).value_or(QString());
    QTest::newRow("the message after a set-up") << SpokenNews::message(puzzle1);
    QTest::newRow("the message after a loss")
        << SpokenNews::message(played(u"setup:1"_s + u" cell:0"_s.repeated(Game::MistakeLimit)));
    QTest::newRow("the message after the win")
        << SpokenNews::message(played(u"setup:1 tick:65 fill-all-but:-1"_s));

    QTest::newRow("a pick") << SpokenNews::pick(played(u"setup:1 pick:4"_s));
    QTest::newRow("a placement") << SpokenNews::cellPlayed(played(u"setup:1 pick:9 cell:0"_s), 0, Game::Outcome::Placed);
    QTest::newRow("a mistake on a filled cell")
        << SpokenNews::cellPlayed(played(u"setup:1 pick:6 cell:1"_s), 1, Game::Outcome::Mistake);
    QTest::newRow("a mistake with nothing picked")
        << SpokenNews::cellPlayed(played(u"setup:1 cell:0"_s), 0, Game::Outcome::Mistake);
    QTest::newRow("the tenth mistake") << SpokenNews::cellPlayed(
        played(u"setup:1 pick:1 cell:0 cell:0 cell:0 cell:0 cell:0 cell:0 cell:0 cell:0 cell:0 cell:0"_s), 0,
        Game::Outcome::Mistake | Game::Outcome::Lost);
    QTest::newRow("the win") << SpokenNews::cellPlayed(played(u"setup:1 tick:3723 fill-all-but:-1"_s), 80,
                                                       Game::Outcome::Placed | Game::Outcome::Solved);
    QTest::newRow("a click before any set-up") << SpokenNews::cellPlayed(fresh, 0, {});
    QTest::newRow("a click on the shown answer") << SpokenNews::cellPlayed(shown, 0, {});
    QTest::newRow("a set-up") << SpokenNews::setUp(puzzle1);
    QTest::newRow("a set-up of a number with no puzzle") << SpokenNews::setUp(played(u"setup:7"_s));
    QTest::newRow("a set-up of no number") << SpokenNews::setUp(played(u"setup:abc"_s));
    QTest::newRow("the number stepped") << SpokenNews::puzzleNumber(2);
    QTest::newRow("the answer shown") << SpokenNews::answerShown(shown);
    QTest::newRow("the answer hidden") << SpokenNews::answerShown(puzzle1);
    QTest::newRow("the time in hours") << SpokenNews::time(played(u"setup:1 tick:3723"_s));
    QTest::newRow("the time stopped") << SpokenNews::time(fresh);
    const std::pair<Qt::Edge, const char *> edges[] = {
        {Qt::LeftEdge, "the left edge"}, {Qt::RightEdge, "the right edge"},
        {Qt::TopEdge, "the top edge"},   {Qt::BottomEdge, "the bottom edge"},
    };
    for (const auto &[edge, name] : edges)
        QTest::addRow("%s", name) << SpokenNews::edge(edge);

    const std::pair<Request, const char *> requests[] = {
        {Request::Row, "R, the row"},
        {Request::Column, "C, the column"},
        {Request::Block, "B, the block"},
        {Request::MissingInRow, "Shift+R, what the row lacks"},
        {Request::MissingInColumn, "Shift+C, what the column lacks"},
        {Request::MissingInBlock, "Shift+B, what the block lacks"},
        {Request::EmptyCells, "E, the empty cells"},
        {Request::Where, "W, where the cursor is"},
        {Request::NextEmpty, "N with no other empty cell"},
        {Request::Keys, "H, the keys"},
    };
    for (const auto &[request, name] : requests) {
        QTest::addRow("%s", name) << BoardReview::spoken(puzzle1, 40, request);
        QTest::addRow("%s, with the answer shown", name) << BoardReview::spoken(shown, 40, request);
    }
    QTest::newRow("a full row") << BoardReview::spoken(played(u"setup:1 fill-all-but:-1"_s), 0, Request::MissingInRow);
    QTest::newRow("no empty cell") << BoardReview::spoken(played(u"setup:1 fill-all-but:-1"_s), 0, Request::NextEmpty);
    QTest::newRow("the board asked about before any set-up") << BoardReview::spoken(fresh, 0, Request::Row);
}

// No framing word is left to the voice's "Chinese letter".
void SpokenWordsTest::framingWordsAreSaidInJapanese()
{
    QFETCH(QString, text);
    QVERIFY(!text.isEmpty());
    const QString framing = framingWordsOf(text);
    const QString said = phonemes(framing);
    QVERIFY2(!said.contains(u"(en)"_s), qPrintable(u"\"%1\" is said as %2"_s.arg(text, said)));
    // Some kanji the voice drops without a word (隠 in 隠しました): none is
    // left to it.
    const bool kanjiLeft = std::any_of(framing.cbegin(), framing.cend(),
                                       [](QChar c) { return c.script() == QChar::Script_Han; });
    QVERIFY2(!kanjiLeft, qPrintable(u"\"%1\" leaves kanji to the voice, which drops or garbles them"_s.arg(text)));
}

void SpokenWordsTest::meaningsSoundApart_data()
{
    QTest::addColumn<QStringList>("texts");

    QStringList symbols;
    for (const Game::Symbol &symbol : allSymbols())
        symbols << SpokenNews::symbol(symbol);
    symbols.removeDuplicates();
    QTest::newRow("the symbols of both puzzles") << symbols;
    QTest::newRow("the answer shown and hidden")
        << QStringList{SpokenNews::answerShown(played(u"setup:1 answer"_s)), SpokenNews::answerShown(played(u"setup:1"_s))};
    QTest::newRow("a row and a column")
        << QStringList{BoardReview::unitName(PuzzleBook::Unit::Row, 0), BoardReview::unitName(PuzzleBook::Unit::Column, 0)};
    // A cell's name as a reader hears it says its row and its column in
    // words that sound apart, not only the review keys' unit names.
    const QString firstCell = SpokenNames::cell(played(u"setup:1"_s), 0);
    QTest::newRow("the row and the column in a cell's name")
        << QStringList{firstCell.section(u' ', 0, 0), firstCell.section(u' ', 1, 1)};
    QStringList blocks;
    for (int block = 0; block < PuzzleBook::GridSide; ++block)
        blocks << BoardReview::unitName(PuzzleBook::Unit::Block,
                                        PuzzleBook::indexOf(block / 3 * 3, block % 3 * 3));
    QTest::newRow("the nine blocks") << blocks;
    QTest::newRow("the four edges") << QStringList{SpokenNews::edge(Qt::LeftEdge), SpokenNews::edge(Qt::RightEdge),
                                                   SpokenNews::edge(Qt::TopEdge), SpokenNews::edge(Qt::BottomEdge)};
    QTest::newRow("a cell and the answer in front of it")
        << QStringList{SpokenNames::cell(played(u"setup:1 fill:0"_s), 0), SpokenNames::cell(played(u"setup:1 answer"_s), 0)};
}

// Words of different meaning never come out as the same phonemes.
void SpokenWordsTest::meaningsSoundApart()
{
    QFETCH(QStringList, texts);
    QList<QString> sounds;
    for (const QString &text : texts)
        sounds << heard(text);
    for (qsizetype a = 0; a < texts.size(); ++a)
        for (qsizetype b = a + 1; b < texts.size(); ++b)
            QVERIFY2(sounds[a] != sounds[b],
                     qPrintable(u"\"%1\" and \"%2\" both sound as %3"_s.arg(texts[a], texts[b], sounds[a])));
}

void SpokenWordsTest::emptyCellSoundsLikeNoSymbol_data()
{
    QTest::addColumn<QString>("symbol");
    for (const Game::Symbol &symbol : allSymbols())
        QTest::addRow("%s", qPrintable(SpokenNews::symbol(symbol))) << SpokenNews::symbol(symbol);
}

// Not only different: an empty cell's word does not end in a symbol's
// sound, nor a symbol in its (あき would be heard as 来 き's き).
void SpokenWordsTest::emptyCellSoundsLikeNoSymbol()
{
    QFETCH(QString, symbol);
    const QString empty = heard(SpokenNews::emptyWord());
    const QString symbolSound = heard(symbol);
    QVERIFY2(!empty.endsWith(symbolSound) && !symbolSound.endsWith(empty),
             qPrintable(u"\"%1\" (%2) sounds like \"%3\" (%4)"_s.arg(SpokenNews::emptyWord(), empty, symbol, symbolSound)));
}

QTEST_GUILESS_MAIN(SpokenWordsTest)
#include "tst_spokenwords.moc"
