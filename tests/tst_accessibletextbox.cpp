// What a screen reader reads of the game's boxes through their text
// interface, at every offset of the texts the game writes into them, the
// end of the text included: the character, word and sentence at, before
// and after the offset, the character a reader asks for by offset, and the
// stretches it reads. Each answer is checked against the rule readers count
// on, which the units of each text, written out below, spell out.

#include "game/numbers.h"
#include "screenreader/accessibleinterfaces.h"
#include "window/controls.h"

#include <QAccessible>
#include <QApplication>
#include <QTest>

#include <algorithm>
#include <numeric>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// A stretch of the text; none is -1 to -1 and reads as nothing.
struct Unit {
    int start = -1;
    int end = -1;
    friend bool operator==(const Unit &, const Unit &) = default;
};

// The rules, for units beginning at `starts` (the first at 0) in a text of
// `length` characters.
struct Rules {
    QList<int> starts;
    int length;

    // The last start at or before offset, and the one before that.
    std::optional<int> startAtOrBefore(int offset) const
    {
        const auto after = std::upper_bound(starts.begin(), starts.end(), offset);
        return after == starts.begin() ? std::nullopt : std::optional<int>(*(after - 1));
    }
    std::optional<int> startBefore(int start) const { return startAtOrBefore(start - 1); }
    // The first start after offset; the end of the text stands after the last.
    int nextStart(int offset) const
    {
        const auto after = std::upper_bound(starts.begin(), starts.end(), offset);
        return after == starts.end() ? length : *after;
    }

    // A word or sentence runs from the start at or before the offset to the
    // next start: at the end of the text, the last one.
    Unit at(int offset) const
    {
        const auto start = startAtOrBefore(offset);
        return start ? Unit{*start, nextStart(*start)} : Unit{};
    }
    // Before: from the start before that one up to it.
    Unit before(int offset) const
    {
        const auto start = startAtOrBefore(offset);
        const auto earlier = start ? startBefore(*start) : std::nullopt;
        return earlier ? Unit{*earlier, *start} : Unit{};
    }
    // After: from the first start after the offset to the next.
    Unit after(int offset) const
    {
        const int start = nextStart(offset);
        return start < length ? Unit{start, nextStart(start)} : Unit{};
    }
};

// A character is the one at the offset, the one ending there, the one
// after the one at the offset: none at the end of the text, which follows
// the last character.
Unit characterAt(int offset, int length) { return offset < length ? Unit{offset, offset + 1} : Unit{}; }
Unit characterBefore(int offset) { return offset > 0 ? Unit{offset - 1, offset} : Unit{}; }
Unit characterAfter(int offset, int length) { return offset + 2 <= length ? Unit{offset + 1, offset + 2} : Unit{}; }

QString textOf(const QString &text, const Unit &unit)
{
    return unit.start < 0 ? QString() : text.mid(unit.start, unit.end - unit.start);
}

QString shown(const QString &read, const Unit &unit)
{
    return u"'%1' %2..%3"_s.arg(read).arg(unit.start).arg(unit.end);
}

QString boundaryName(QAccessible::TextBoundaryType type)
{
    switch (type) {
    case QAccessible::CharBoundary: return u"character"_s;
    case QAccessible::WordBoundary: return u"word"_s;
    case QAccessible::SentenceBoundary: return u"sentence"_s;
    default: return u"unit"_s;
    }
}

struct Box {
    const char *box;
    QString text;
    QList<int> wordStarts;
};

// What the game writes into each box, and what a player types into the
// number box with a Japanese input method. A time's words are its numbers,
// each with the colons, spaces and signs after it up to the next; what
// stands before the first is a unit of its own.
QList<Box> gameTexts()
{
    return {
        {"number box", u"1"_s, {0}},
        {"number box", u"2"_s, {0}},
        {"number box, typed in full width", u"１２"_s, {0}},
        {"mistakes box", u"0"_s, {0}},
        {"mistakes box at the limit", u"10"_s, {0}},
        {"time box before the clock runs", formatTime(-1), {0, 1, 4, 7}},
        {"time box", formatTime(83), {0, 1, 4, 7}},
        {"time box after an hour", formatTime(3723), {0, 1, 4, 7}},
    };
}

using Asker = QString (QAccessibleTextInterface::*)(int, QAccessible::TextBoundaryType, int *, int *) const;

} // namespace

class AccessibleTextBoxTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { installAccessibleInterfaces(); }
    void everyOffsetReadsAsReadersCountOn_data();
    void everyOffsetReadsAsReadersCountOn();
    void theCaretIsReportedWhereItStands_data();
    void theCaretIsReportedWhereItStands();
};

void AccessibleTextBoxTest::everyOffsetReadsAsReadersCountOn_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QAccessible::TextBoundaryType>("type");
    QTest::addColumn<QList<int>>("starts");
    const auto word = QAccessible::WordBoundary;
    const auto sentence = QAccessible::SentenceBoundary;
    for (const Box &b : gameTexts()) {
        QList<int> everyOffset(b.text.size());
        std::iota(everyOffset.begin(), everyOffset.end(), 0);
        const auto row = [&](const QString &unit) -> QTestData & {
            return QTest::newRow(qPrintable(u"%1 \"%2\", %3"_s.arg(QString::fromLatin1(b.box), b.text, unit)));
        };
        row(u"characters"_s) << b.text << QAccessible::CharBoundary << everyOffset;
        row(u"words"_s) << b.text << word << b.wordStarts;
        // No box's text ends a sentence before its end.
        row(u"sentences"_s) << b.text << sentence << QList<int>{0};
    }
}

void AccessibleTextBoxTest::everyOffsetReadsAsReadersCountOn()
{
    QFETCH(QString, text);
    QFETCH(QAccessible::TextBoundaryType, type);
    QFETCH(QList<int>, starts);
    TextBox box(nullptr);
    box.setText(text);
    QAccessibleTextInterface *reader = QAccessible::queryAccessibleInterface(&box)->textInterface();
    QVERIFY(reader);
    const int length = int(text.size());
    QCOMPARE(reader->characterCount(), length);
    const Rules rules{starts, length};
    const bool characters = type == QAccessible::CharBoundary;

    for (int offset = 0; offset <= length; ++offset) {
        const struct {
            const char *where;
            Asker ask;
            Unit expected;
        } asks[] = {
            {"at", &QAccessibleTextInterface::textAtOffset,
             characters ? characterAt(offset, length) : rules.at(offset)},
            {"before", &QAccessibleTextInterface::textBeforeOffset,
             characters ? characterBefore(offset) : rules.before(offset)},
            {"after", &QAccessibleTextInterface::textAfterOffset,
             characters ? characterAfter(offset, length) : rules.after(offset)},
        };
        // The caret's -2 asks at the caret, -1 at the end of the text.
        box.setCursorPosition(offset);
        const QList<int> namings = offset == length ? QList<int>{offset, -2, -1} : QList<int>{offset, -2};
        for (const auto &ask : asks) {
            for (const int named : namings) {
                Unit got;
                const QString answer = (reader->*ask.ask)(named, type, &got.start, &got.end);
                const QString expected = textOf(text, ask.expected);
                QVERIFY2(got == ask.expected && answer == expected,
                         qPrintable(u"\"%1\": the %2 %3 offset %4%5 reads %6, not %7"_s.arg(
                             text, boundaryName(type), QString::fromLatin1(ask.where), QString::number(offset),
                             named == offset ? QString() : u" (asked by %1)"_s.arg(named), shown(answer, got),
                             shown(expected, ask.expected))));
            }
        }
        if (!characters)
            continue;

        // The character a reader asks for by its offset (the bus's
        // GetCharacterAtOffset), 0 where there is none.
        int start = 0;
        int end = 0;
        const QString character = reader->textAtOffset(offset, QAccessible::CharBoundary, &start, &end);
        const char32_t code = character.isEmpty() ? 0 : character.at(0).unicode();
        const char32_t expectedCode = offset < length ? text.at(offset).unicode() : 0;
        QVERIFY2(code == expectedCode,
                 qPrintable(u"\"%1\": the character at offset %2 is U+%3, not U+%4"_s.arg(text).arg(offset)
                                .arg(uint(code), 4, 16, QChar(u'0')).arg(uint(expectedCode), 4, 16, QChar(u'0'))));

        // Stretches: the character at the offset (nothing at the end), up
        // to the end by -1 or by an end past it, and from the start.
        const struct {
            int start;
            int end;
            QString expected;
        } reads[] = {
            {offset, offset + 1, text.mid(offset, 1)},
            {offset, -1, text.mid(offset)},
            {offset, length + 1, text.mid(offset)},
            {0, offset, text.left(offset)},
        };
        for (const auto &read : reads)
            QVERIFY2(reader->text(read.start, read.end) == read.expected,
                     qPrintable(u"\"%1\": %2 to %3 reads '%4', not '%5'"_s.arg(text).arg(read.start).arg(read.end)
                                    .arg(reader->text(read.start, read.end), read.expected)));
    }
}

void AccessibleTextBoxTest::theCaretIsReportedWhereItStands_data()
{
    QTest::addColumn<QString>("text");
    for (const Box &b : gameTexts())
        QTest::newRow(qPrintable(u"%1 \"%2\""_s.arg(QString::fromLatin1(b.box), b.text))) << b.text;
}

// Where the caret stands, as the player or a reader put it there, read
// back by a reader (the bus's CaretOffset); a place outside the text moves
// it nowhere.
void AccessibleTextBoxTest::theCaretIsReportedWhereItStands()
{
    QFETCH(QString, text);
    TextBox box(nullptr);
    box.setText(text);
    QAccessibleTextInterface *reader = QAccessible::queryAccessibleInterface(&box)->textInterface();
    QVERIFY(reader);
    const int length = int(text.size());
    for (int offset = 0; offset <= length; ++offset) {
        box.setCursorPosition(offset);
        QVERIFY2(reader->cursorPosition() == offset,
                 qPrintable(u"\"%1\": the caret put at %2 is reported at %3"_s.arg(text).arg(offset)
                                .arg(reader->cursorPosition())));
        const int from = length - offset;
        box.setCursorPosition(from);
        reader->setCursorPosition(offset);
        QVERIFY2(box.cursorPosition() == offset && reader->cursorPosition() == offset,
                 qPrintable(u"\"%1\": a reader moved the caret from %2 to %3; it stands at %4, reported at %5"_s
                                .arg(text).arg(from).arg(offset).arg(box.cursorPosition())
                                .arg(reader->cursorPosition())));
        for (const int outside : {-1, length + 1}) {
            reader->setCursorPosition(outside);
            QVERIFY2(box.cursorPosition() == offset && reader->cursorPosition() == offset,
                     qPrintable(u"\"%1\": a reader's move to %2, outside the text, left the caret at %3, "
                                "reported at %4, not %5"_s.arg(text).arg(outside).arg(box.cursorPosition())
                                    .arg(reader->cursorPosition()).arg(offset)));
        }
    }
}

QTEST_MAIN(AccessibleTextBoxTest)
#include "tst_accessibletextbox.moc"
