// Time text, the plain number form, and reading the number box.

#include "game/numbers.h"

#include <QTest>

using namespace Qt::StringLiterals;

// Pins down text conversions in both directions: seconds to clock text, numbers to plain or
// full-width text, and typed text back to a number. Qt Test pairs each slot with the one named the
// same plus _data, which fills a table first; the slot then runs once per row and fetches the
// columns by name. The rows share no state, so a new case needs just a new row.
class NumbersTest : public QObject
{
    Q_OBJECT
private slots:
    void timeTextOfSeconds_data();
    void timeTextOfSeconds();
    void fullWidthFormOfCount_data();
    void fullWidthFormOfCount();
    void plainFormOfNumber_data();
    void plainFormOfNumber();
    void readingTheNumberBox_data();
    void readingTheNumberBox();
};

void NumbersTest::timeTextOfSeconds_data()
{
    QTest::addColumn<qint64>("seconds");
    QTest::addColumn<QString>("text");
    // Hours and minutes round down, not towards zero: -1 / 3600 and -1 / 60 both give -1, where
    // C++ integer division would give 0.
    QTest::newRow("before any set-up") << qint64(-1) << u"-1:-1:-1"_s;
    // A field that isn't negative has a blank where the minus would stand, and the comparison
    // counts it.
    QTest::newRow("just set up") << qint64(0) << u" 0: 0: 0"_s;
    QTest::newRow("59 seconds, no leading zero") << qint64(59) << u" 0: 0: 59"_s;
    QTest::newRow("a minute and five seconds") << qint64(65) << u" 0: 1: 5"_s;
    QTest::newRow("one hour") << qint64(3600) << u" 1: 0: 0"_s;
    QTest::newRow("an hour, two minutes, five seconds") << qint64(3725) << u" 1: 2: 5"_s;
    QTest::newRow("the largest 16-bit count") << qint64(32767) << u" 9: 6: 7"_s;
    // 32768 = 9 * 3600 + 6 * 60 + 8; a count held in 16 signed bits would have turned negative
    // here.
    QTest::newRow("one second past the 16-bit count") << qint64(32768) << u" 9: 6: 8"_s;
    QTest::newRow("a hundred hours, the field grows") << qint64(360000) << u" 100: 0: 0"_s;
    // -61 / 60 rounds down to -2, while the remainder -61 % 60 stays -1.
    QTest::newRow("minus 61 seconds keeps the dividend's sign") << qint64(-61) << u"-1:-2:-1"_s;
}

void NumbersTest::timeTextOfSeconds()
{
    QFETCH(qint64, seconds);
    QFETCH(QString, text);
    QCOMPARE(formatTime(seconds), text);
}

void NumbersTest::fullWidthFormOfCount_data()
{
    QTest::addColumn<qint64>("count");
    QTest::addColumn<QString>("text");
    QTest::newRow("the mistake limit") << qint64(10) << u"１０"_s;
    QTest::newRow("zero") << qint64(0) << u"０"_s;
    // Far below 2^53, so double(count) is exact when the text is read back.
    QTest::newRow("every digit") << qint64(1234567890) << u"１２３４５６７８９０"_s;
}

void NumbersTest::fullWidthFormOfCount()
{
    QFETCH(qint64, count);
    QFETCH(QString, text);
    QCOMPARE(fullWidthForm(count), text);
    // What the window writes, the number box reads back.
    QCOMPARE(readNumber(text), std::optional<double>(double(count)));
}

void NumbersTest::plainFormOfNumber_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("whole number") << 150.0 << u"150"_s;
    QTest::newRow("zero") << 0.0 << u"0"_s;
    QTest::newRow("minus zero reads as zero") << -0.0 << u"0"_s;
    QTest::newRow("negative") << -3.0 << u"-3"_s;
    // Seventeen significant digits would print 1.1000000000000001.
    QTest::newRow("0.1 + 1 is 1.1, not its binary tail") << 0.1 + 1 << u"1.1"_s;
    QTest::newRow("half") << 1.5 << u"1.5"_s;
    // A default six-digit format would round this and switch to an exponent.
    QTest::newRow("fifteen digits") << 123456789012345.0 << u"123456789012345"_s;
    QTest::newRow("large numbers use an exponent") << 1e20 << u"1E+20"_s;
}

void NumbersTest::plainFormOfNumber()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(plainForm(value), text);
}

void NumbersTest::readingTheNumberBox_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("isNumber");
    // Compared only where isNumber is true; the 0.0 in the other rows is filler.
    QTest::addColumn<double>("value");
    QTest::newRow("digits") << u"2"_s << true << 2.0;
    QTest::newRow("leading zero") << u"01"_s << true << 1.0;
    QTest::newRow("fraction") << u"1.0"_s << true << 1.0;
    QTest::newRow("blanks around") << u" 2 "_s << true << 2.0;
    QTest::newRow("ideographic blanks around") << u"\u30001\u3000"_s << true << 1.0;
    QTest::newRow("full-width digit") << u"２"_s << true << 2.0;
    QTest::newRow("full-width signed fraction") << u"－１．５"_s << true << -1.5;
    QTest::newRow("exponent") << u"1e0"_s << true << 1.0;
    QTest::newRow("plus sign") << u"+2"_s << true << 2.0;
    // -0.0 equals 0.0, so this row doesn't fix the sign of the result.
    QTest::newRow("minus zero") << u"-0"_s << true << 0.0;
    QTest::newRow("leading point") << u".5"_s << true << 0.5;
    QTest::newRow("empty") << QString() << false << 0.0;
    QTest::newRow("only blanks") << u"   "_s << false << 0.0;
    QTest::newRow("letters") << u"abc"_s << false << 0.0;
    QTest::newRow("nan is not a number") << u"nan"_s << false << 0.0;
    QTest::newRow("infinity is not a number") << u"inf"_s << false << 0.0;
    QTest::newRow("too large to hold") << u"1e999"_s << false << 0.0;
    QTest::newRow("digits then letters") << u"1abc"_s << false << 0.0;
    QTest::newRow("two numbers") << u"1 2"_s << false << 0.0;
    QTest::newRow("hexadecimal") << u"0x1"_s << false << 0.0;
}

void NumbersTest::readingTheNumberBox()
{
    QFETCH(QString, text);
    QFETCH(bool, isNumber);
    QFETCH(double, value);
    const std::optional<double> read = readNumber(text);
    // QCOMPARE leaves the function on a mismatch, so an empty optional is never dereferenced
    // below.
    QCOMPARE(read.has_value(), isNumber);
    if (isNumber)
        QCOMPARE(*read, value);
}

// Runs without an application object, so code tested here mustn't depend on one.
QTEST_APPLESS_MAIN(NumbersTest)
#include "tst_numbers.moc"
