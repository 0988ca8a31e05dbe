/*
 * Builds the sentences from a few shared pieces: place() turns a zero-based index into a one-based
 * row and column, symbol() turns a character into its name, and the cell and palette phrases join
 * them. Clock texts take one path, in which clockText() finds the three numbers and timeInWords()
 * words them. Nothing is kept here between calls but the compiled pattern.
 */
#include "window/spokennews.h"

#include "puzzles/puzzlebook.h"
#include "puzzles/spokennames.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace SpokenNews {
namespace {

// The clock's text, as the time box shows it: hours, minutes and seconds,
// each right-aligned (" 0: 1: 5").
const QRegularExpression &clockText()
{
    // Minus signs are let through so that time() can recognise negative seconds. The pattern is
    // not anchored, so message() finds a time inside a longer caption.
    static const QRegularExpression pattern(u" *(-?\\d+): *(-?\\d+): *(-?\\d+)"_s);
    return pattern;
}

QString timeInWords(const QRegularExpressionMatch &clock)
{
    const int hours = clock.captured(1).toInt();
    const QString minutesAndSeconds = u"%1分%2秒"_s.arg(clock.captured(2).toInt()).arg(clock.captured(3).toInt());
    // Hours are left out at zero: " 0: 1: 5" gives 1分5秒, while " 1: 2: 3" gives 1時間2分3秒.
    return hours > 0 ? u"%1時間"_s.arg(hours) + minutesAndSeconds : minutesAndSeconds;
}

// Full-width digits, as the window's captions and a Japanese input method
// write them, in ASCII.
QString asciiDigits(QString text)
{
    for (QChar &c : text)
        if (c >= u'０' && c <= u'９')
            c = QChar(u'0' + (c.unicode() - u'０'));
    return text;
}

} // namespace

QString place(int index)
{
    return u"%1行%2列"_s.arg(PuzzleBook::rowOf(index) + 1).arg(PuzzleBook::colOf(index) + 1);
}

QString symbol(const QString &character)
{
    // The empty test guards character[0]; the name is looked up by the first UTF-16 unit alone.
    return character.isEmpty() ? QString() : QString::fromStdU16String(spokenSymbolName(character[0].unicode()));
}

QString cell(int index, const QString &character)
{
    return place(index) + u' ' + (character.isEmpty() ? u"空き"_s : symbol(character));
}

QString cellUnderAnswer(int index, const QString &answer)
{
    return place(index) + u" 解答 "_s + symbol(answer);
}

QString numberedSymbol(int number, const QString &character)
{
    return u"%1 "_s.arg(number) + symbol(character);
}

QString pick(int number, const QString &character)
{
    return numberedSymbol(number, character);
}

QString placement(int index, const QString &character)
{
    return cell(index, character);
}

QString mistakes(int count)
{
    return u"お手つき %1回"_s.arg(count);
}

QString alreadyFilled(int index)
{
    return place(index) + u"はもう埋まっています。"_s;
}

QString nothingPicked()
{
    return u"文字を選んでいません。"_s;
}

QString setUp(const QString &number, bool laidOut)
{
    const QString puzzle = u"第%1問"_s.arg(asciiDigits(number.trimmed()));
    return laidOut ? puzzle + u"を並べました。"_s : puzzle + u"はありません。"_s;
}

QString puzzleNumber(const QString &number)
{
    return u"問題番号 "_s + (number.trimmed().isEmpty() ? u"なし"_s : asciiDigits(number.trimmed()));
}

QString answerShown(bool shown)
{
    return shown ? u"解答を表示しました。"_s : u"解答を隠しました。"_s;
}

QString placingUnderAnswer()
{
    return u"解答の表示中は置けません。もう一度「解答を見る」で隠せます。"_s;
}

QString time(const QString &timeText, bool running)
{
    const QRegularExpressionMatch clock = clockText().match(timeText);
    // Negative seconds mean there is no time to say, whatever `running` holds.
    if (!clock.hasMatch() || clock.captured(3).toInt() < 0)
        return u"時間 止まっています"_s;
    return u"時間 "_s + timeInWords(clock) + (running ? QString() : u" 止まっています"_s);
}

QString edge(Qt::Edge edge)
{
    switch (edge) {
    case Qt::LeftEdge: return u"左端です。"_s;
    case Qt::RightEdge: return u"右端です。"_s;
    case Qt::TopEdge: return u"上端です。"_s;
    case Qt::BottomEdge: break;
    }
    return u"下端です。"_s;
}

QString message(const QString &caption)
{
    // Digits come first: \d in the pattern matches ASCII digits only, so a full-width time would
    // otherwise not be found.
    QString spoken = asciiDigits(caption);
    const QRegularExpressionMatch clock = clockText().match(spoken);
    if (!clock.hasMatch())
        return spoken;
    // The match takes in the spaces before the hours, so they go too. A second time in the caption
    // would stay as it is.
    return spoken.replace(clock.capturedStart(), clock.capturedLength(), timeInWords(clock));
}

} // namespace SpokenNews
