#include "speech/spokennews.h"

#include "game/numbers.h"
#include "speech/symbolnames.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace SpokenNews {
namespace {

// Full-width digits, as the window's captions write them, in ASCII.
QString asciiDigits(QString text)
{
    for (QChar &c : text)
        if (c >= u'０' && c <= u'９')
            c = QChar(u'0' + (c.unicode() - u'０'));
    return text;
}

// Seconds as a listener says them: "1分5秒", "1時間2分3秒".
QString timeInWords(qint64 seconds)
{
    const qint64 hours = seconds / 3600;
    const QString minutesAndSeconds = u"%1分%2秒"_s.arg(seconds / 60 % 60).arg(seconds % 60);
    return hours > 0 ? u"%1時間"_s.arg(hours) + minutesAndSeconds : minutesAndSeconds;
}

// Why a mistake was made, where it is not plain that the symbol was wrong:
// the cell was filled already, or nothing was picked.
QString whyAMistake(const Game &game, int cell)
{
    if (game.symbolAt(cell))
        return place(cell) + u"はもう埋まっています。"_s;
    if (!game.picked())
        return u"文字を選んでいません。"_s;
    return QString();
}

QString joined(const QStringList &parts)
{
    QStringList said = parts;
    said.removeAll(QString());
    return said.join(u"　"_s);
}

} // namespace

QString place(int index)
{
    return u"%1行%2列"_s.arg(PuzzleBook::rowOf(index) + 1).arg(PuzzleBook::colOf(index) + 1);
}

QString symbol(const std::optional<Game::Symbol> &symbol)
{
    return symbol ? QString::fromStdU16String(spokenSymbolName(symbol->character())) : QString();
}

QString cell(int index, const std::optional<Game::Symbol> &shown)
{
    return place(index) + u' ' + (shown ? symbol(shown) : u"空き"_s);
}

QString numberedSymbol(const Game::Symbol &shown)
{
    return u"%1 "_s.arg(shown.number) + symbol(shown);
}

QString pick(const Game &game)
{
    return game.picked() ? numberedSymbol(*game.picked()) : QString();
}

QString cellPlayed(const Game &game, int index, Game::Outcomes outcome)
{
    // A click the game did not take: say why nothing happened.
    if (!outcome)
        return !game.puzzleLaidOut() ? noPuzzleYet()
             : game.answerShown()    ? u"解答の表示中は置けません。もう一度「解答を見る」で隠せます。"_s
                                     : QString();
    QStringList said;
    if (outcome & Game::Outcome::Placed)
        said << cell(index, game.symbolAt(index));
    if (outcome & Game::Outcome::Mistake)
        said << whyAMistake(game, index) << u"お手つき %1回"_s.arg(game.mistakes());
    if (outcome & (Game::Outcome::Lost | Game::Outcome::Solved))
        said << message(game);
    return joined(said);
}

QString setUp(const Game &game)
{
    const std::optional<double> number = game.setUpNumber();
    QString what = u"問題番号が数ではありません。"_s;
    if (number) {
        const bool laidOut = PuzzleBook::puzzleNumbered(number) != nullptr;
        what = u"第%1問"_s.arg(plainForm(*number)) + (laidOut ? u"を並べました。"_s : u"はありません。"_s);
    }
    return joined({what, message(game)});
}

QString puzzleNumber(double number)
{
    return u"問題番号 "_s + plainForm(number);
}

QString answerShown(const Game &game)
{
    return game.answerShown() ? u"解答を表示しました。"_s : u"解答を隠しました。"_s;
}

QString time(const Game &game)
{
    const qint64 seconds = game.elapsedSeconds();
    if (seconds < 0)
        return u"時間 止まっています"_s;
    return u"時間 "_s + timeInWords(seconds) + (game.clockRunning() ? QString() : u" 止まっています"_s);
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

QString message(const Game &game)
{
    QString said = game.message();
    if (game.messageShown() == Game::Message::Solved)
        said.replace(game.timeText(), timeInWords(game.elapsedSeconds()));
    return asciiDigits(said);
}

QString noPuzzleYet()
{
    return u"まだ問題が並んでいません。問題セットで始めます。"_s;
}

} // namespace SpokenNews
