// tests/e2e/support/spoken-words, the game's words the end-to-end scripts
// find things by, holds what the game really says: each word is read out of
// the speech code's own text, and no line of the file goes unchecked.

#include "shellvalues.h"
#include "speech/spokennames.h"
#include "speech/spokennews.h"
#include "testsupport.h"

#include <QRegularExpression>
#include <QTest>

using namespace Qt::StringLiterals;
using SpokenNames::Control;

namespace {

// A word as the game says it, and where it was read from, for a failure to
// show.
struct Said {
    QString word; // null where the text no longer has the shape it is read by
    QString text;
    QString from;
};

Said named(Control control, const QString &from)
{
    const QString name = SpokenNames::control(control);
    return {name, name, from};
}

// Group `group` of the game's `text`, read by `shape` (the rest of the
// text fixed by the other words the game says there); `from` says where the
// text came from and which part of it the word is.
Said wordIn(const QString &text, const QString &shape, int group, const QString &from)
{
    const QRegularExpressionMatch match = QRegularExpression(shape).match(text);
    return {match.hasMatch() ? match.captured(group) : QString(), text, from};
}

// What the game says for each name of the file.
QMap<QString, Said> gameWords()
{
    const Game laidOut = TestSupport::played(u"setup:1"_s);
    // Row 2, column 3: digits the words cannot be mistaken for.
    const int cellIndex = PuzzleBook::indexOf(1, 2);
    const QString cell = SpokenNames::cell(laidOut, cellIndex);
    const QString cellFrom = u"SpokenNames::cell(game, %1), the words after 2 and after 3"_s.arg(cellIndex);
    const QString cellShape = u"^2(\\S+) 3(\\S+) .+$"_s;
    // Two minutes five seconds on the running clock.
    const QString time = SpokenNews::time(TestSupport::played(u"setup:1 tick:125"_s));
    const QString timeShape =
        u"^"_s + QRegularExpression::escape(SpokenNames::control(Control::TimeBox)) + u" 2(\\S+) 5(\\S+)$"_s;
    const QString timeFrom = u"SpokenNews::time(game) at 125 seconds, the words after 2 and after 5"_s;
    const Game picked = TestSupport::played(u"setup:1 pick:3"_s);
    const QString swatch = SpokenNames::swatch(picked);
    const QString swatchShape =
        u"^(.+) "_s + QRegularExpression::escape(SpokenNews::numberedSymbol(*picked.picked())) + u"$"_s;
    const QString empty = SpokenNews::emptyWord();
    return {
        {u"row_word"_s, wordIn(cell, cellShape, 1, cellFrom)},
        {u"column_word"_s, wordIn(cell, cellShape, 2, cellFrom)},
        {u"empty_word"_s, {empty, empty, u"SpokenNews::emptyWord()"_s}},
        {u"minutes_word"_s, wordIn(time, timeShape, 1, timeFrom)},
        {u"seconds_word"_s, wordIn(time, timeShape, 2, timeFrom)},
        {u"number_box_name"_s, named(Control::PuzzleNumberBox, u"SpokenNames::control(PuzzleNumberBox)"_s)},
        {u"mistakes_box_name"_s, named(Control::MistakesBox, u"SpokenNames::control(MistakesBox)"_s)},
        {u"time_box_name"_s, named(Control::TimeBox, u"SpokenNames::control(TimeBox)"_s)},
        {u"board_name"_s, named(Control::Board, u"SpokenNames::control(Board)"_s)},
        {u"palette_name"_s, named(Control::Palette, u"SpokenNames::control(Palette)"_s)},
        {u"swatch_name"_s, wordIn(swatch, swatchShape, 1, u"SpokenNames::swatch(game), the words before the pick"_s)},
        {u"answer_button_name"_s, named(Control::AnswerButton, u"SpokenNames::control(AnswerButton)"_s)},
    };
}

} // namespace

class ScriptWordsTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void entryIsTheGames_data();
    void entryIsTheGames();
    void everyEntryIsChecked();

private:
    ShellValues file;
};

void ScriptWordsTest::initTestCase()
{
    QString error;
    file = readShellValues(QStringLiteral(SCRIPT_WORDS_FILE), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

void ScriptWordsTest::entryIsTheGames_data()
{
    QTest::addColumn<QString>("name");
    for (const QString &name : gameWords().keys())
        QTest::newRow(qPrintable(name)) << name;
}

void ScriptWordsTest::entryIsTheGames()
{
    QFETCH(QString, name);
    const Said said = gameWords().value(name);
    QVERIFY2(!said.word.isNull(),
             qPrintable(u"%1: the game's text '%2' (%3) no longer has the shape the word is read from"_s.arg(
                 name, said.text, said.from)));
    QVERIFY2(file.contains(name), qPrintable(u"no line for %1, which the game says as '%2'"_s.arg(name, said.word)));
    QVERIFY2(file.value(name) == said.word,
             qPrintable(u"%1 is '%2' in the file, but the game says '%3' (in '%4', %5)"_s.arg(
                 name, file.value(name), said.word, said.text, said.from)));
}

void ScriptWordsTest::everyEntryIsChecked()
{
    const QMap<QString, Said> known = gameWords();
    for (auto entry = file.cbegin(); entry != file.cend(); ++entry)
        QVERIFY2(known.contains(entry.key()),
                 qPrintable(u"%1='%2' is in the file, but nothing checks it against the game"_s.arg(
                     entry.key(), entry.value())));
}

QTEST_APPLESS_MAIN(ScriptWordsTest)
#include "tst_scriptwords.moc"
