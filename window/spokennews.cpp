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
    static const QRegularExpression pattern(u" *(-?\\d+): *(-?\\d+): *(-?\\d+)"_s);
    return pattern;
}

QString timeInWords(const QRegularExpressionMatch &clock)
{
    const int hours = clock.captured(1).toInt();
    const QString minutesAndSeconds = u"%1分%2秒"_s.arg(clock.captured(2).toInt()).arg(clock.captured(3).toInt());
    return hours > 0 ? u"%1時間"_s.arg(hours) + minutesAndSeconds : minutesAndSeconds;
}

// Where a cell is: "1行2列" for row 1, column 2.
QString placeOf(int index)
{
    return u"%1行%2列"_s.arg(PuzzleBook::rowOf(index) + 1).arg(PuzzleBook::colOf(index) + 1);
}

} // namespace

QString symbol(const QString &character)
{
    return character.isEmpty() ? QString() : QString::fromStdU16String(spokenSymbolName(character[0].unicode()));
}

QString cell(int index, const QString &character)
{
    return placeOf(index) + u' ' + (character.isEmpty() ? u"空き"_s : symbol(character));
}

QString cellUnderAnswer(int index, const QString &answer)
{
    return placeOf(index) + u" 解答 "_s + symbol(answer);
}

QString pick(const QString &character)
{
    return symbol(character);
}

QString placement(int index, const QString &character)
{
    return cell(index, character);
}

QString mistakes(int count)
{
    return u"お手つき %1回"_s.arg(count);
}

QString setUp(const QString &number, bool laidOut)
{
    const QString puzzle = u"第%1問"_s.arg(number.trimmed());
    return laidOut ? puzzle + u"を並べました。"_s : puzzle + u"はありません。"_s;
}

QString puzzleNumber(const QString &number)
{
    return u"問題番号 "_s + (number.trimmed().isEmpty() ? u"なし"_s : number.trimmed());
}

QString answerShown(bool shown)
{
    return shown ? u"解答を表示しました。"_s : u"解答を隠しました。"_s;
}

QString placingUnderAnswer()
{
    return u"解答の表示中は置けません。もう一度「解答を見る」で隠せます。"_s;
}

QString time(const QString &timeText)
{
    const QRegularExpressionMatch clock = clockText().match(timeText);
    if (!clock.hasMatch() || clock.captured(3).toInt() < 0)
        return u"時間 止まっています"_s;
    return u"時間 "_s + timeInWords(clock);
}

QString message(const QString &caption)
{
    const QRegularExpressionMatch clock = clockText().match(caption);
    if (!clock.hasMatch())
        return caption;
    QString spoken = caption;
    return spoken.replace(clock.capturedStart(), clock.capturedLength(), timeInWords(clock));
}

} // namespace SpokenNews
