// How a screen reader steps through a box's text by character, word and
// sentence: every offset, the ends and the caret's neighbours included,
// gives an answer, and the words are the ones a player typed.

#include "screenreader/textunits.h"

#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;
using TextUnits::Unit;

namespace QTest {
// QCOMPARE prints a failing Unit through this specialization, as a half-open range such as [4, 6).
// It must be declared before the first comparison of Units, or the generic template would be used
// there.
template <>
char *toString(const Unit &unit)
{
    // The QByteArray dies at the end of the statement, so the caller gets a copy that it must free
    // with delete[].
    return qstrdup(QByteArray("[" + QByteArray::number(unit.start) + ", " + QByteArray::number(unit.end) + ")"));
}
} // namespace QTest

namespace {

// Gives QVERIFY2 messages the same form that QCOMPARE prints.
QString described(const Unit &unit)
{
    // qstrdup allocates with new[], hence the array form of unique_ptr.
    const std::unique_ptr<char[]> text(QTest::toString(unit));
    return QString::fromLatin1(text.get());
}

} // namespace

class TextUnitsTest : public QObject
{
    Q_OBJECT
private slots:
    void unitsAroundAnOffset_data();
    void unitsAroundAnOffset();
    void everyOffsetIsAnsweredWithinTheText_data();
    void everyOffsetIsAnsweredWithinTheText();
};

// Values in a row follow the column order: text, offset, type, then the units at, before and after
// the offset.
void TextUnitsTest::unitsAroundAnOffset_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("offset");
    QTest::addColumn<QAccessible::TextBoundaryType>("type");
    QTest::addColumn<Unit>("at");
    QTest::addColumn<Unit>("before");
    QTest::addColumn<Unit>("after");
    const auto word = QAccessible::WordBoundary;
    // A default Unit is the answer for "no such unit".
    const Unit none;
    // Offset 1 is the end of the text, yet the last word still answers there; a character does
    // not.
    QTest::newRow("the word at the end of a one-word box is that word")
        << u"1"_s << 1 << word << Unit{0, 1} << none << none;
    QTest::newRow("the word at the start of a one-word box") << u"1"_s << 0 << word << Unit{0, 1} << none << none;
    QTest::newRow("a word takes the spaces and signs after it, up to the next word")
        << u"12 3"_s << 1 << word << Unit{0, 3} << none << Unit{3, 4};
    // Offset 4 is the second 1, so the word is "1:", between "0: " and "23".
    QTest::newRow("the time box's words, from the middle")
        << u" 0: 1:23"_s << 4 << word << Unit{4, 6} << Unit{1, 4} << Unit{6, 8};
    QTest::newRow("spaces before the first word are a unit of their own")
        << u" 0: 1:23"_s << 0 << word << Unit{0, 1} << none << Unit{1, 4};
    // Offset 8 is the end: the last 1 answers, and the unit before it is "1:-", a digit with the
    // signs that follow.
    QTest::newRow("a text of signs alone is one unit") << u"-1:-1:-1"_s << 8 << word << Unit{7, 8} << Unit{4, 7}
                                                        << none;
    QTest::newRow("kana at the start") << u"ぁいう"_s << 0 << word << Unit{0, 3} << none << none;
    QTest::newRow("an empty box has no word") << u""_s << 0 << word << none << none << none;
    QTest::newRow("an offset past the end has no word") << u"12"_s << 3 << word << none << none << none;
    QTest::newRow("a negative offset has no word") << u"12"_s << -1 << word << none << none << none;
    QTest::newRow("a character") << u"12"_s << 1 << QAccessible::CharBoundary << Unit{1, 2} << Unit{0, 1} << none;
    QTest::newRow("no character at the end, the last one before it")
        << u"12"_s << 2 << QAccessible::CharBoundary << none << Unit{1, 2} << none;
    // Offsets count UTF-16 units: the emoji is a surrogate pair at 1 and 2, which puts b at 3.
    QTest::newRow("a character beyond the basic plane is whole")
        << u"a😀b"_s << 1 << QAccessible::CharBoundary << Unit{1, 3} << Unit{0, 1} << Unit{3, 4};
    // The space after the full stop belongs to the first sentence, so B starts at 3.
    QTest::newRow("a sentence") << u"A. B"_s << 1 << QAccessible::SentenceBoundary << Unit{0, 3} << none
                                << Unit{3, 4};
    QTest::newRow("the line is the whole box") << u" 0: 1:23"_s << 8 << QAccessible::LineBoundary << Unit{0, 8}
                                               << none << none;
}

// QCOMPARE leaves the function on failure, so a wrong unit at the offset hides the results before
// and after it.
void TextUnitsTest::unitsAroundAnOffset()
{
    QFETCH(QString, text);
    QFETCH(int, offset);
    QFETCH(QAccessible::TextBoundaryType, type);
    QFETCH(Unit, at);
    QFETCH(Unit, before);
    QFETCH(Unit, after);
    QCOMPARE(TextUnits::unitAt(text, offset, type), at);
    QCOMPARE(TextUnits::unitBefore(text, offset, type), before);
    QCOMPARE(TextUnits::unitAfter(text, offset, type), after);
}

// Keep these texts non-empty: the test expects a word at offset 0, which an empty text cannot
// give.
void TextUnitsTest::everyOffsetIsAnsweredWithinTheText_data()
{
    QTest::addColumn<QString>("text");
    // The texts the game writes into its boxes, and what a player may type.
    for (const QString &text : {u"1"_s, u"-1:-1:-1"_s, u" 0: 1:23"_s, u" "_s, u"-"_s, u":"_s, u"ぁ"_s, u"１２"_s,
                                u"a b. c"_s})
        QTest::newRow(qPrintable(u"\"%1\""_s.arg(text))) << text;
}

void TextUnitsTest::everyOffsetIsAnsweredWithinTheText()
{
    QFETCH(QString, text);
    for (const auto type : {QAccessible::CharBoundary, QAccessible::WordBoundary, QAccessible::SentenceBoundary,
                            QAccessible::ParagraphBoundary, QAccessible::LineBoundary, QAccessible::NoBoundary}) {
        // Starts three before the text and ends two past it, so offsets outside are tried on both
        // sides.
        for (int offset = -3; offset <= text.size() + 2; ++offset) {
            for (const Unit unit : {TextUnits::unitAt(text, offset, type), TextUnits::unitBefore(text, offset, type),
                                    TextUnits::unitAfter(text, offset, type)}) {
                // A unit is either the default one or a non-empty range within the text; any other
                // zero-length range fails.
                const bool inside = unit == Unit{} || (0 <= unit.start && unit.start < unit.end && unit.end <= text.size());
                QVERIFY2(inside, qPrintable(u"offset %1, boundary %2 gave %3"_s.arg(offset).arg(int(type)).arg(described(unit))));
            }
            // Every offset of the text is in a unit, but for the end, which
            // follows the last character.
            const Unit at = TextUnits::unitAt(text, offset, type);
            // For "1", a word is held at offsets 0 and 1 but a character just at 0; -1 and 2 hold
            // nothing.
            const bool held = offset >= 0 && offset <= text.size()
                              && !(offset == text.size() && type == QAccessible::CharBoundary);
            // Checks both ways: a missing unit fails where one is held, and so does a unit found
            // where none is.
            QVERIFY2((at != Unit{}) == held,
                     qPrintable(u"offset %1, boundary %2 of \"%3\" gave %4"_s.arg(offset).arg(int(type)).arg(text, described(at))));
        }
    }
}

// The tests pass plain strings to TextUnits, so no application object is created; a test using
// widgets would need another main.
QTEST_APPLESS_MAIN(TextUnitsTest)
#include "tst_textunits.moc"
